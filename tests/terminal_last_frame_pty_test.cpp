// The last frame: where the terminal has no alternate screen (the Linux
// console, a VT100) the program ends on a cleared light grey on black
// screen instead of leaving its last frame under the shell; where it has
// one, the terminal goes back to the shell's screen untouched.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/terminal/output/terminal_write.h"
#include "platform/terminal/terminal_front_end.h"
#include "pty_harness.h"
#include "terminal_frames.h"

namespace vlx {
namespace {

constexpr std::string_view kClear = "\x1b[H\x1b[J";
constexpr std::string_view kEndMark = "END-OF-OUTPUT";

struct LastFrameCase {
  const char* term;
  // What follows the last frame: the colours and clear, through the end.
  const char* tail;
};

class LastFrameTest : public ::testing::TestWithParam<LastFrameCase> {};

// Shows a blue frame with reverse-looking bars, ends the session, and
// returns everything written after the frame.
std::string OutputAfterTheLastFrame(const char* term) {
  PtyHarness pty(25, 80);
  EXPECT_TRUE(pty.ok());
  std::string error;
  auto session = TerminalSession::OpenOn(pty.slave(), term, error);
  EXPECT_NE(session, nullptr) << error;
  if (!session) return {};
  auto front_end = std::make_unique<TerminalFrontEnd>(std::move(session));
  Frame frame;
  for (auto& row : frame.cells) row.fill(Cell{32, 15, 1});
  const std::string title = "LAST FRAME";
  for (std::size_t i = 0; i < title.size(); ++i) {
    frame.cells[0][i] = Cell{static_cast<std::uint8_t>(title[i]), 0, 7};
  }
  frame.cursor.visible = false;
  ShowNow(*front_end, frame);
  EXPECT_TRUE(pty.WaitFor(title));
  pty.Forget();
  front_end.reset();
  WriteFully(pty.slave(), kEndMark);
  EXPECT_TRUE(pty.WaitFor(kEndMark));
  const std::string out = pty.Output();
  return out.substr(0, out.find(kEndMark));
}

TEST_P(LastFrameTest, EndsOnAClearedLightGreyOnBlackScreen) {
  EXPECT_TRUE(OutputAfterTheLastFrame(GetParam().term).ends_with(GetParam().tail));
}

INSTANTIATE_TEST_SUITE_P(
    NoAlternateScreen, LastFrameTest,
    ::testing::Values(LastFrameCase{"linux", "\x1b[37m\x1b[40m\x1b[H\x1b[J\x1b[39;49m"},
                      LastFrameCase{"vt100", "\x1b[m\x0f\x1b[H\x1b[J"}),
    [](const ::testing::TestParamInfo<LastFrameCase>& info) { return std::string(info.param.term); });

TEST(LastFrameAlternateTest, AlternateScreenGivesTheShellsScreenBackUncleared) {
  const std::string out = OutputAfterTheLastFrame("xterm-256color");
  const std::size_t leave = out.rfind("\x1b[?1049l");
  ASSERT_NE(leave, std::string::npos);
  EXPECT_EQ(out.find(kClear, leave), std::string::npos);
}

}  // namespace
}  // namespace vlx
