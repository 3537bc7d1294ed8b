// Start-up on a pseudo-terminal: the first frame never waits for the
// terminal's answers; answers that come later settle the graphics and
// never become keys; inside a multiplexer no graphics query is sent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/terminal/terminal_front_end.h"
#include "pty_harness.h"
#include "scoped_character_type.h"
#include "scoped_variable.h"
#include "terminal_frames.h"
#include "utf8_locale.h"

namespace vlx {
namespace {

// A kitty picture also opens with these bytes, so finding none of them in the output rules out
// both the query and a picture.
constexpr std::string_view kGraphicsQuery = "\x1b_G";
constexpr std::string_view kKeyboardQuery = "\x1b[?u";
constexpr std::string_view kAttributesQuery = "\x1b[c";
constexpr std::string_view kSixelStart = "\x1bP9;1;0q";

class StartPtyTest : public ::testing::Test {
 protected:
  // Braille cells need a UTF-8 terminal, whatever locale the tests run in.
  void SetUp() override {
    if (!ScopedUtf8Locale::Exists()) GTEST_SKIP() << "this machine has no C.UTF-8 locale";
  }
  // Opens the front end as the program does, on the silent pseudo-terminal.
  void Open(TerminalGraphics graphics = TerminalGraphics::kAuto) {
    ASSERT_TRUE(pty_.ok());
    std::string error;
    auto session = TerminalSession::OpenOn(pty_.slave(), "xterm-256color", error);
    ASSERT_NE(session, nullptr) << error;
    front_end_ = OpenTerminalOn(std::move(session), {graphics});
  }
  Platform platform() { return front_end_->platform(); }
  Frame GraphicsFrame() {
    Frame frame;
    frame.graphics = true;
    frame.pixels = &surface_;
    return frame;
  }
  // Everything written while a diagram is shown and a text frame follows.
  std::string OutputOfADiagramAndAfter() {
    ShowNow(*front_end_, GraphicsFrame());
    ShowNow(*front_end_, TextFrame("AFTER"));
    EXPECT_TRUE(pty_.WaitFor("AFTER"));
    return pty_.Output();
  }

  // Outside any multiplexer and in UTF-8 (braille for text diagrams),
  // whatever the test runs in.
  ScopedCharacterType restore_;
  ScopedVariable locale_{"LC_ALL", "C.UTF-8"};
  ScopedVariable tmux_{"TMUX", nullptr};
  ScopedVariable sty_{"STY", nullptr};
  ScopedVariable term_{"TERM", "xterm-256color"};
  ScopedUtf8Locale utf8_;
  PtyHarness pty_{25, 80};
  // All pixels are lit, so a diagram shown as text must contain the full braille cell U+28FF.
  PixelPlane surface_ = PixelPlane(kPixelWidth * kPixelHeight, 1);
  std::unique_ptr<TerminalFrontEnd> front_end_;
};

TEST_F(StartPtyTest, FirstFrameIsDrawnWhileTheTerminalHasNotAnswered) {
  Open();
  ShowNow(*front_end_, TextFrame("ELECTRONICS MENU"));
  ASSERT_TRUE(pty_.WaitFor("ELECTRONICS MENU"));
  const std::string out = pty_.Output();
  const std::size_t menu = out.find("ELECTRONICS MENU");
  // A missing query also fails here: find then gives npos, the largest size_t, which is never less
  // than the menu's position.
  EXPECT_LT(out.find(kKeyboardQuery), menu);
  EXPECT_LT(out.find(kGraphicsQuery), menu);
  EXPECT_LT(out.find(kAttributesQuery), menu);
}

TEST_F(StartPtyTest, LateAnswersSettleTheGraphicsAndAreNoKeys) {
  Open();
  ShowNow(*front_end_, TextFrame("MENU"));
  ASSERT_TRUE(pty_.WaitFor("MENU"));
  // The cell size report and the attributes answer, whose 4 announces sixel, sit between two
  // ordinary keys in one burst. The reader must cut both answers out and still deliver x and y in
  // order.
  pty_.Type("x\x1b[6;16;8t\x1b[?62;4cy");
  EXPECT_EQ(platform().keyboard.Wait(), (Key{'x', 0}));
  EXPECT_EQ(platform().keyboard.Wait(), (Key{'y', 0}));
  // An empty queue shows that no byte of the answers leaked through as a key.
  EXPECT_EQ(platform().keyboard.Poll(), std::nullopt);
  ShowNow(*front_end_, GraphicsFrame());
  EXPECT_TRUE(pty_.WaitFor(kSixelStart)) << "the terminal said it speaks sixel";
}

TEST_F(StartPtyTest, KeysTypedBeforeTheFirstDiagramSurviveItsWaitForAnswers) {
  Open();
  pty_.Type("ab\x1bOP");
  // The answers come behind the typed keys, so the wait for them has to read past a, b and F1 and
  // keep those for the keyboard. The attributes answer lacks the 4 for sixel, so the picture must
  // come from the kitty OK.
  pty_.Type("\x1b_Gi=31;OK\x1b\\\x1b[?62c");
  ShowNow(*front_end_, GraphicsFrame());
  EXPECT_TRUE(pty_.WaitFor("\x1b_Ga=T")) << "kitty picture";
  EXPECT_EQ(platform().keyboard.Wait(), (Key{'a', 0}));
  EXPECT_EQ(platform().keyboard.Wait(), (Key{'b', 0}));
  // The three bytes ESC O P arrive as one F1 key, with no character and the code 59.
  EXPECT_EQ(platform().keyboard.Wait(), (Key{0, 59}));
  EXPECT_EQ(platform().keyboard.Poll(), std::nullopt);
}

TEST_F(StartPtyTest, SilentTerminalShowsDiagramsAsTextAfterItsWait) {
  Open();
  // Nothing is typed in this test, so the wait for answers ends without any and the diagram falls
  // back to text.
  const std::string out = OutputOfADiagramAndAfter();
  EXPECT_EQ(out.find(kSixelStart), std::string::npos);
  EXPECT_EQ(out.find("\x1b_Ga="), std::string::npos);
  EXPECT_NE(out.find("\u28ff"), std::string::npos) << "braille cells";
}

TEST_F(StartPtyTest, InsideAMultiplexerNoGraphicsQueryAndTextDiagrams) {
  // This must come before Open. It overrides the fixture's cleared TMUX and is undone at the end
  // of the body, before the fixture restores its own value.
  ScopedVariable inside("TMUX", "/tmp/tmux-0/default,1,0");
  Open();
  const std::string out = OutputOfADiagramAndAfter();
  EXPECT_EQ(out.find(kGraphicsQuery), std::string::npos);
  EXPECT_EQ(out.find("\x1b[16t"), std::string::npos);
  EXPECT_NE(out.find(kKeyboardQuery), std::string::npos) << "the multiplexer drops it unseen";
  EXPECT_NE(out.find("\u28ff"), std::string::npos) << "braille cells";
}

TEST_F(StartPtyTest, ChosenTextGraphicsAskNoGraphicsQuestions) {
  Open(TerminalGraphics::kText);
  ShowNow(*front_end_, TextFrame("MENU"));
  ASSERT_TRUE(pty_.WaitFor("MENU"));
  EXPECT_EQ(pty_.Output().find(kGraphicsQuery), std::string::npos);
}

}  // namespace
}  // namespace vlx
