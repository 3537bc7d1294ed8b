// What the terminal front end writes, on a pseudo-terminal: glyphs in the
// locale's character set (UTF-8, ASCII under LANG=C, Latin-1), the bars
// set apart on a terminal without colours and under NO_COLOR, one frame
// for many queued keys, and one bell for many beeps.
#include <curses.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "attribute_sequences.h"
#include "made_locale.h"
#include "platform/terminal/terminal_front_end.h"
#include "pty_harness.h"
#include "scoped_character_type.h"
#include "scoped_variable.h"
#include "terminal_frames.h"

namespace vlx {
namespace {

// A front end on its own pseudo-terminal of type term.
struct PtyFrontEnd {
  explicit PtyFrontEnd(const char* term = "xterm-256color") {
    std::string error;
    auto session = TerminalSession::OpenOn(pty.slave(), term, error);
    if (session) front_end = std::make_unique<TerminalFrontEnd>(std::move(session));
  }
  void Show(const Frame& frame) { ShowNow(*front_end, frame); }
  PtyHarness pty{25, 80};
  std::unique_ptr<TerminalFrontEnd> front_end;
};

void Put(Frame& frame, int row, int column, std::string_view text, int fg = 7, int bg = 0) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    frame.cells[row][column + i] = Cell{static_cast<std::uint8_t>(text[i]),
                                        static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)};
  }
}

constexpr std::string_view kEndMarker = "END-OF-FRAME";

// Codes 1-255 over rows 0-3 (64 a row), the end marker on row 10.
Frame EveryGlyphFrame() {
  Frame frame;
  for (int code = 1; code < 256; ++code) frame.cells[code / 64][code % 64].code = static_cast<std::uint8_t>(code);
  Put(frame, 10, 0, kEndMarker);
  frame.cursor.visible = false;
  return frame;
}

// What curses holds for the cell of code in EveryGlyphFrame.
struct ShownCell {
  wchar_t character = 0;
  attr_t attrs = 0;
  short pair = 0;
};

ShownCell CursesCell(int row, int column) {
  cchar_t cell{};
  mvwin_wch(stdscr, row, column, &cell);
  wchar_t text[CCHARW_MAX + 1] = {};
  ShownCell shown;
  getcchar(&cell, text, &shown.attrs, &shown.pair, nullptr);
  shown.character = text[0];
  return shown;
}

ShownCell CellOfCode(int code) { return CursesCell(code / 64, code % 64); }

// The bytes written while showing EveryGlyphFrame under locale (with
// LOCPATH set when locale_path is not empty); empty if it cannot be used.
class GlyphBytesTest : public ::testing::Test {
 protected:
  std::string ShowUnder(const char* locale) {
    ScopedVariable all("LC_ALL", locale);
    target_ = std::make_unique<PtyFrontEnd>();
    if (!target_->front_end) return {};
    target_->Show(EveryGlyphFrame());
    EXPECT_TRUE(target_->pty.WaitFor(kEndMarker));
    EXPECT_TRUE(target_->pty.Settle());
    return target_->pty.Output();
  }
  ScopedCharacterType restore_;
  std::unique_ptr<PtyFrontEnd> target_;
};

constexpr int kDoubleHorizontal = 205;  // ═
constexpr int kCornerTopLeft = 201;     // ╔
constexpr int kMicro = 230;             // µ
constexpr int kEAcute = 130;            // é
constexpr int kDegree = 248;            // °
constexpr int kPi = 227;                // π
constexpr int kOmega = 234;             // Ω
constexpr int kSmiley = 1;              // ☺

// How the cell of a code shows in curses: the character and whether it is
// from the alternate character set.
struct ShownCase {
  int code;
  wchar_t shown;
  bool alternate;
};

void ExpectShown(std::initializer_list<ShownCase> cases) {
  for (const ShownCase& c : cases) {
    const ShownCell cell = CellOfCode(c.code);
    EXPECT_EQ(cell.character, c.shown) << "code " << c.code;
    EXPECT_EQ((cell.attrs & A_ALTCHARSET) != 0, c.alternate) << "code " << c.code;
  }
}

TEST_F(GlyphBytesTest, Utf8LocaleWritesUtf8) {
  const std::string out = ShowUnder("C.UTF-8");
  ASSERT_FALSE(out.empty());
  EXPECT_NE(out.find("\u2550"), std::string::npos) << "═ as UTF-8";
  EXPECT_NE(out.find("\u03A9"), std::string::npos) << "Ω as UTF-8";
  EXPECT_EQ(out.find("\x1b(0"), std::string::npos) << "no alternate character set";
}

TEST_F(GlyphBytesTest, AsciiLocaleWritesNoByteAbove127) {
  const std::string out = ShowUnder("C");
  ASSERT_FALSE(out.empty());
  for (char c : out) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "byte " << int(static_cast<unsigned char>(c));
  EXPECT_NE(out.find("\x1b(0"), std::string::npos) << "lines through the alternate character set";
  ExpectShown({{kDoubleHorizontal, L'q', true}, {kCornerTopLeft, L'l', true}, {kDegree, L'f', true},
               {kPi, L'{', true}, {kMicro, L'u', false}, {kEAcute, L'e', false},
               {kOmega, L'O', false}, {kSmiley, L'o', false}});
}

TEST_F(GlyphBytesTest, Latin1LocaleWritesLatin1AndNoC1Byte) {
  MadeLocale latin1("en_US", "ISO-8859-1");
  if (!latin1.made()) GTEST_SKIP() << "localedef cannot make en_US.ISO-8859-1 (locales package missing)";
  ScopedVariable path("LOCPATH", latin1.folder().c_str());
  const std::string out = ShowUnder("en_US.ISO-8859-1");
  ASSERT_FALSE(out.empty());
  for (char c : out) {
    const auto byte = static_cast<unsigned char>(c);
    ASSERT_FALSE(byte >= 0x80 && byte < 0xA0) << "C1 byte " << int(byte);
  }
  EXPECT_NE(out.find('\xb5'), std::string::npos) << "µ as itself";
  EXPECT_NE(out.find('\xe9'), std::string::npos) << "é as itself";
  EXPECT_NE(out.find("\x1b(0"), std::string::npos) << "lines through the alternate character set";
  ExpectShown({{kDoubleHorizontal, L'q', true}, {kMicro, L'\u00B5', false}, {kEAcute, L'\u00E9', false},
               {kDegree, L'\u00B0', false}, {kPi, L'{', true}, {kOmega, L'O', false}});
}

TEST_F(GlyphBytesTest, AsciiLocaleShowsDiagramsInAsciiShapes) {
  ScopedVariable all("LC_ALL", "C");
  target_ = std::make_unique<PtyFrontEnd>();
  ASSERT_NE(target_->front_end, nullptr);
  PixelPlane surface(kPixelWidth * kPixelHeight, 0);
  for (int x = 0; x < 80; ++x) surface[3 * kPixelWidth + x] = 1;  // a line in the cells of row 1
  for (int y = 16; y < 24; ++y) surface[y * kPixelWidth + 200] = 1;  // an upright in row 3
  Frame frame;
  frame.graphics = true;
  frame.pixels = &surface;
  target_->Show(frame);
  EXPECT_EQ(CursesCell(0, 3).character, L'-');
  EXPECT_EQ(CursesCell(2, 25).character, L'|');
  ASSERT_TRUE(target_->pty.Settle());
  for (char c : target_->pty.Output()) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
}

// Without colours: the title bar in the bar colours, text, blinking text.
Frame BarsFrame() {
  Frame frame;
  frame.bars = {15, 12};
  for (auto& row : frame.cells) row.fill(Cell{32, 15, 1});
  Put(frame, 0, 0, "  TITLE BAR  ", 15, 12);
  Put(frame, 5, 10, "plain text", 15, 1);
  Put(frame, 6, 10, "blinking", 31, 1);
  Put(frame, 10, 0, kEndMarker, 15, 1);
  frame.cursor.visible = false;
  return frame;
}

// Whether an attribute sequence in out sets a foreground or background colour.
bool SetsAColour(const std::string& out) {
  for (const std::vector<int>& numbers : testing::AttributeSequences(out)) {
    for (int value : numbers) {
      if ((value >= 30 && value <= 38) || (value >= 40 && value <= 48) || (value >= 90 && value <= 107)) {
        return true;
      }
    }
  }
  return false;
}

struct NoColourCase {
  const char* name;
  const char* term;
  const char* no_color;  // nullptr: unset
};

class NoColourTest : public ::testing::TestWithParam<NoColourCase> {};

TEST_P(NoColourTest, BarsReversedBlinkKeptTheRestPlain) {
  std::optional<ScopedVariable> no_color;
  if (GetParam().no_color != nullptr) no_color.emplace("NO_COLOR", GetParam().no_color);
  ScopedCharacterType restore;
  ScopedVariable all("LC_ALL", "C.UTF-8");
  PtyFrontEnd target(GetParam().term);
  ASSERT_NE(target.front_end, nullptr);
  target.Show(BarsFrame());
  ASSERT_TRUE(target.pty.WaitFor(kEndMarker));
  EXPECT_NE(CursesCell(0, 4).attrs & A_REVERSE, 0u) << "title bar";
  EXPECT_EQ(CursesCell(5, 12).attrs, A_NORMAL) << "text";
  EXPECT_EQ(CursesCell(6, 12).attrs, A_BLINK) << "blinking text";
  EXPECT_EQ(CursesCell(5, 12).pair, 0);
  ASSERT_TRUE(target.pty.Settle());
  EXPECT_FALSE(SetsAColour(target.pty.Output()));
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, NoColourTest,
    ::testing::Values(NoColourCase{"Vt100", "vt100", nullptr},
                      NoColourCase{"NoColorOnAColourTerminal", "xterm-256color", "1"}),
    [](const ::testing::TestParamInfo<NoColourCase>& info) { return std::string(info.param.name); });

TEST(NoColourTest, EmptyNoColorKeepsTheColours) {
  ScopedVariable no_color("NO_COLOR", "");
  ScopedCharacterType restore;
  ScopedVariable all("LC_ALL", "C.UTF-8");
  PtyFrontEnd target;
  ASSERT_NE(target.front_end, nullptr);
  target.Show(BarsFrame());
  ASSERT_TRUE(target.pty.WaitFor(kEndMarker));
  EXPECT_NE(CursesCell(5, 12).pair, 0);
  EXPECT_TRUE(SetsAColour(target.pty.Output()));
}

Frame Numbered(int n) {
  Frame frame;
  Put(frame, n, 0, "SCREEN-" + std::to_string(n) + "-SHOWN");
  frame.cursor.visible = false;
  return frame;
}

// A front end on xterm in the UTF-8 locale; the character type is put back.
class CoalescingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(target.front_end, nullptr); }
  ScopedCharacterType restore_;
  ScopedVariable locale_{"LC_ALL", "C.UTF-8"};
  PtyFrontEnd target;
};

TEST_F(CoalescingTest, TwentyQueuedEscKeysGiveOneFrame) {
  Platform platform = target.front_end->platform();
  target.pty.Type(std::string(20, '\x1b'));
  ASSERT_TRUE(target.pty.WaitForUnread(20));
  // Each key answered with a new frame, as the program does.
  for (int n = 0; n < 20; ++n) {
    platform.display.Present(Numbered(n));
    EXPECT_EQ(platform.keyboard.Wait(), (Key{27, 0})) << "key " << n;
  }
  platform.display.Present(Numbered(20));
  // The queue is empty now: the wait shows the last frame, then a key ends it.
  std::thread typist([&] {
    if (target.pty.WaitFor("SCREEN-20-SHOWN")) target.pty.Type("q");
  });
  const Key last = platform.keyboard.Wait();
  typist.join();
  EXPECT_EQ(last, (Key{'q', 0}));
  const std::string out = target.pty.Output();
  for (int n = 0; n < 20; ++n) {
    EXPECT_EQ(out.find("SCREEN-" + std::to_string(n) + "-SHOWN"), std::string::npos) << "frame " << n;
  }
}

TEST_F(CoalescingTest, ManyBeepsBetweenTwoFramesRingOnce) {
  Platform platform = target.front_end->platform();
  TerminalDisplay& display = target.front_end->display();
  for (int round = 1; round <= 2; ++round) {
    platform.display.Present(Numbered(round));
    for (int i = 0; i < 50; ++i) platform.speaker.Beep();
    display.ShowPending();
    ASSERT_TRUE(target.pty.WaitFor("SCREEN-" + std::to_string(round) + "-SHOWN"));
  }
  display.ShowPending();  // nothing new: no bell
  ASSERT_TRUE(target.pty.Settle());
  const std::string out = target.pty.Output();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\a'), 2);
}

}  // namespace
}  // namespace vlx
