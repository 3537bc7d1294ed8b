// The last frame: where the terminal has no alternate screen (the Linux
// console, a VT100) the program ends on a cleared light grey on black
// screen instead of leaving its last frame under the shell; where it has
// one, the terminal goes back to the shell's screen untouched; inside
// screen, the grey screen is drawn on its alternate screen before leaving.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/terminal/output/terminal_write.h"
#include "platform/terminal/terminal_front_end.h"
#include "pty_harness.h"
#include "scoped_variable.h"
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

// screen keeps no alternate screen unless altscreen is on, and cannot be
// asked: inside it the screen is cleared to grey while still on the
// alternate screen, which without altscreen is the only one, and with it
// is left for the shell's untouched.
struct InsideScreenCase {
  const char* name;
  const char* sty;   // nullptr: unset
  const char* tmux;  // nullptr: unset
  const char* term;
  bool cleared;
};

class InsideScreenTest : public ::testing::TestWithParam<InsideScreenCase> {};

TEST_P(InsideScreenTest, ClearsToGreyBeforeLeavingTheAlternateScreen) {
  const InsideScreenCase& c = GetParam();
  ScopedVariable sty("STY", c.sty);
  ScopedVariable tmux("TMUX", c.tmux);
  const std::string out = OutputAfterTheLastFrame(c.term);
  const std::size_t leave = out.rfind("\x1b[?1049l");
  ASSERT_NE(leave, std::string::npos);
  // Grey on black, then the clear (ESC [ J or ESC [ 2 J).
  const std::size_t grey = out.find("\x1b[37m\x1b[40m\x1b[H\x1b[");
  if (c.cleared) {
    ASSERT_NE(grey, std::string::npos);
    EXPECT_LT(grey, leave);
  } else {
    EXPECT_EQ(grey, std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Multiplexers, InsideScreenTest,
    ::testing::Values(InsideScreenCase{"ScreenSession", "4242.pts-1.host", nullptr, "screen", true},
                      InsideScreenCase{"ScreenSessionWithItsOwnTerm", "4242.pts-1.host", nullptr, "screen.xterm-256color", true},
                      InsideScreenCase{"ScreenTermWithoutSty", nullptr, nullptr, "screen-256color", true},
                      InsideScreenCase{"TmuxWithScreensTerm", nullptr, "/tmp/tmux-0/default,1,0", "screen", false},
                      InsideScreenCase{"TmuxWithItsOwnTerm", nullptr, "/tmp/tmux-0/default,1,0", "tmux-256color", false}),
    [](const ::testing::TestParamInfo<InsideScreenCase>& info) { return std::string(info.param.name); });

// The same on the ways out that end the process: Ctrl+C, and a crash,
// whose emergency reset keeps the order.
struct ScreenEndingCase {
  const char* name;
  const char* typed;  // Ctrl+C, or a key after which the child crashes
  int signal;
};

class ScreenEndingTest : public ::testing::TestWithParam<ScreenEndingCase> {};

TEST_P(ScreenEndingTest, EndsOnTheGreyScreenInsideScreen) {
  const ScreenEndingCase& c = GetParam();
  PtyHarness pty(25, 80);
  ASSERT_TRUE(pty.ok());
  const pid_t child = pty.Fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    setenv("STY", "4242.pts-1.host", 1);
    unsetenv("TMUX");
    std::string error;
    auto session = TerminalSession::OpenOn(pty.slave(), "screen", error);
    if (!session) std::_Exit(90);
    TerminalFrontEnd front_end(std::move(session));
    ShowNow(front_end, TextFrame("LAST FRAME"));
    front_end.platform().keyboard.Wait();
    raise(SIGSEGV);
    std::_Exit(91);
  }
  ASSERT_TRUE(pty.WaitFor("LAST FRAME"));
  pty.Forget();
  pty.Type(c.typed);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), c.signal);
  ASSERT_TRUE(pty.WaitFor("\x1b[?1049l"));
  const std::string out = pty.Output();
  const std::size_t grey = out.find("\x1b[37m\x1b[40m\x1b[H\x1b[J");
  ASSERT_NE(grey, std::string::npos);
  EXPECT_LT(grey, out.rfind("\x1b[?1049l"));
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, ScreenEndingTest,
    ::testing::Values(ScreenEndingCase{"ControlC", "\x03", SIGINT},
                      ScreenEndingCase{"Crash", "x", SIGSEGV}),
    [](const ::testing::TestParamInfo<ScreenEndingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vlx
