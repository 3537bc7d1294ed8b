// The terminal front end on a pseudo-terminal: keys typed at it, frames
// shown, the request to enlarge, and the terminal restored on every way
// out, including those that end the process.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <ostream>

#include "attribute_sequences.h"
#include "platform/terminal/terminal_front_end.h"
#include "pty_harness.h"
#include "terminal_frames.h"

namespace vlx {
namespace {

// What xterm-256color sends to enter and leave the alternate screen.
constexpr std::string_view kEnterAlternate = "\x1b[?1049h";
constexpr std::string_view kLeaveAlternate = "\x1b[?1049l";
constexpr std::string_view kShowCursor = "\x1b[?25h";

Frame MenuFrame() {
  Frame frame;
  const std::string title = "ELECTRONICS MENU";
  for (std::size_t i = 0; i < title.size(); ++i) {
    frame.cells[0][32 + i] = Cell{static_cast<std::uint8_t>(title[i]), 0, 7};
  }
  frame.cursor.visible = false;
  return frame;
}

// Whether some attribute sequence (ESC [ ... m) in out turns on blink (5);
// the 256-colour forms 38;5;n and 48;5;n do not count.
bool TurnsOnBlink(const std::string& out) {
  for (const std::vector<int>& numbers : testing::AttributeSequences(out)) {
    if (numbers[0] == 38 || numbers[0] == 48) continue;
    if (std::find(numbers.begin(), numbers.end(), 5) != numbers.end()) return true;
  }
  return false;
}

// A front end in the UTF-8 locale these tests expect, whatever the caller's.
std::unique_ptr<TerminalFrontEnd> OpenOnPty(PtyHarness& pty) {
  setenv("LC_ALL", "C.UTF-8", 1);
  std::string error;
  auto session = TerminalSession::OpenOn(pty.slave(), "xterm-256color", error);
  if (!session) return nullptr;
  return std::make_unique<TerminalFrontEnd>(std::move(session));
}

class TerminalPtyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty_.ok());
    front_end_ = OpenOnPty(pty_);
    ASSERT_NE(front_end_, nullptr);
  }
  Platform platform() { return front_end_->platform(); }

  PtyHarness pty_{25, 80};
  std::unique_ptr<TerminalFrontEnd> front_end_;
};

TEST_F(TerminalPtyTest, TypedAheadKeysArriveInOrderWithPcCodes) {
  pty_.Type("a\x1bOP\x7f\xc3\xa9\x1bOA\r\x08Z");
  const Key expected[] = {{'a', 0}, {0, 59}, {8, 0}, {130, 0}, {0, 72}, {13, 0}, {8, 0}, {'Z', 0}};
  for (const Key& key : expected) EXPECT_EQ(platform().keyboard.Wait(), key);
  EXPECT_EQ(platform().keyboard.Poll(), std::nullopt);
}

TEST_F(TerminalPtyTest, FrameShowsOnTheAlternateScreenUntilRestored) {
  ShowNow(*front_end_, MenuFrame());
  ASSERT_TRUE(pty_.WaitFor("ELECTRONICS MENU"));
  EXPECT_NE(pty_.Output().find(kEnterAlternate), std::string::npos);
  pty_.Forget();
  front_end_.reset();
  EXPECT_TRUE(pty_.WaitFor(kLeaveAlternate));
}

TEST_F(TerminalPtyTest, GlyphsAndColoursReachTheTerminal) {
  Frame frame;
  frame.cells[4][10] = Cell{219, 14, 1};  // full block, yellow on blue
  frame.cells[4][11] = Cell{1, 31, 0};    // smiley, blinking white
  ShowNow(*front_end_, frame);
  EXPECT_TRUE(pty_.WaitFor("\u2588"));
  EXPECT_TRUE(pty_.WaitFor("\u263A"));
  const std::string out = pty_.Output();
  EXPECT_TRUE(TurnsOnBlink(out));
  // No control character but escape, carriage return, backspace and line
  // feed (cursor motion) may leave; the smiley must not go out as ^A.
  for (char c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32) {
      EXPECT_TRUE(byte == 27 || byte == 13 || byte == 10 || byte == 8) << int(byte);
    }
  }
}

TEST(TerminalPtySizeTest, SmallTerminalAsksToEnlargeThenShowsTheFrame) {
  PtyHarness pty(20, 60);
  ASSERT_TRUE(pty.ok());
  auto front_end = OpenOnPty(pty);
  ASSERT_NE(front_end, nullptr);
  ShowNow(*front_end, MenuFrame());
  ASSERT_TRUE(pty.WaitFor(kEnlargeRequest));
  EXPECT_EQ(pty.Output().find("ELECTRONICS MENU"), std::string::npos);
  pty.Resize(25, 80);
  raise(SIGWINCH);
  EXPECT_EQ(front_end->platform().keyboard.Poll(), std::nullopt);
  EXPECT_TRUE(pty.WaitFor("ELECTRONICS MENU"));
}

// Runs the front end in a child process until `way_out`, and checks that
// the child ended as expected with the terminal given back.
struct EndingCase {
  const char* name;
  std::function<void(Platform&, PtyHarness&)> way_out;
  int signal;     // expected ending signal, or 0
  int exit_code;  // expected exit status when signal is 0
  friend void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }
};

class TerminalEndingTest : public ::testing::TestWithParam<EndingCase> {};

TEST_P(TerminalEndingTest, RestoresTheTerminal) {
  PtyHarness pty(25, 80);
  ASSERT_TRUE(pty.ok());
  const pid_t child = pty.Fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto front_end = OpenOnPty(pty);
    if (!front_end) std::_Exit(90);
    Platform platform = front_end->platform();
    ShowNow(*front_end, MenuFrame());
    GetParam().way_out(platform, pty);
    front_end.reset();
    std::_Exit(91);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  if (GetParam().signal != 0) {
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);
  } else {
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), GetParam().exit_code);
  }
  ASSERT_TRUE(pty.WaitFor("ELECTRONICS MENU"));
  EXPECT_TRUE(pty.WaitFor(kLeaveAlternate));
  termios modes{};
  ASSERT_EQ(tcgetattr(pty.slave(), &modes), 0);
  EXPECT_NE(modes.c_lflag & ICANON, 0u) << "line mode back";
  EXPECT_NE(modes.c_lflag & ECHO, 0u) << "echo back";
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, TerminalEndingTest,
    ::testing::Values(
        EndingCase{"ControlC",
                   [](Platform& p, PtyHarness& pty) {
                     pty.Type("x\x03");
                     p.keyboard.Wait();
                     p.keyboard.Wait();
                   },
                   SIGINT, 0},
        EndingCase{"ControlCDuringSleep",
                   [](Platform& p, PtyHarness& pty) {
                     pty.Type("\x03");
                     p.clock.Sleep(30);
                   },
                   SIGINT, 0},
        EndingCase{"ControlBackslash",
                   [](Platform& p, PtyHarness& pty) {
                     const rlimit no_core{0, 0};
                     setrlimit(RLIMIT_CORE, &no_core);
                     pty.Type("\x1c");
                     p.keyboard.Wait();
                   },
                   SIGQUIT, 0},
        EndingCase{"Terminate",
                   [](Platform& p, PtyHarness&) {
                     raise(SIGTERM);
                     p.keyboard.Wait();
                   },
                   SIGTERM, 0},
        EndingCase{"Hangup",
                   [](Platform& p, PtyHarness&) {
                     raise(SIGHUP);
                     p.keyboard.Poll();
                   },
                   SIGHUP, 0},
        EndingCase{"SegmentationFault", [](Platform&, PtyHarness&) { raise(SIGSEGV); },
                   SIGSEGV, 0},
        EndingCase{"Abort", [](Platform&, PtyHarness&) { std::abort(); }, SIGABRT, 0},
        EndingCase{"ExitWithoutDestroying", [](Platform&, PtyHarness&) { std::exit(3); }, 0, 3},
        EndingCase{"NormalEnd", [](Platform&, PtyHarness&) {}, 0, 91}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// The terminal modes as `stty -g` shows them.
bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::equal(std::begin(a.c_cc), std::end(a.c_cc), b.c_cc);
}

// In a child: the menu on the pseudo-terminal, waiting for keys until a
// signal ends the process.
[[noreturn]] void ShowTheMenuUntilEnded(PtyHarness& pty) {
  auto front_end = OpenOnPty(pty);
  if (!front_end) std::_Exit(90);
  Platform platform = front_end->platform();
  platform.display.Present(MenuFrame());
  for (;;) platform.keyboard.Wait();
}

// The signal that ended child, or 0 when it was not ended by one.
int EndingSignal(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) return 0;
  return WTERMSIG(status);
}

struct SignalCase {
  const char* name;
  int signal;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class TerminalSignalTest : public ::testing::TestWithParam<SignalCase> {};

// A signal sent from outside while the menu waits for a key ends the
// program by that signal, with the terminal as it was before the start.
TEST_P(TerminalSignalTest, EndsBySignalWithTheTerminalRestored) {
  PtyHarness pty(25, 80);
  ASSERT_TRUE(pty.ok());
  termios before{};
  ASSERT_EQ(tcgetattr(pty.slave(), &before), 0);
  const pid_t child = pty.Fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    ShowTheMenuUntilEnded(pty);
  }
  ASSERT_TRUE(pty.WaitFor("ELECTRONICS MENU"));
  pty.Forget();
  kill(child, GetParam().signal);
  EXPECT_EQ(EndingSignal(child), GetParam().signal);
  EXPECT_TRUE(pty.WaitFor(kLeaveAlternate));
  EXPECT_TRUE(pty.WaitFor(kShowCursor));
  termios after{};
  ASSERT_EQ(tcgetattr(pty.slave(), &after), 0);
  EXPECT_TRUE(SameModes(before, after));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, TerminalSignalTest,
    ::testing::Values(SignalCase{"Quit", SIGQUIT}, SignalCase{"User1", SIGUSR1},
                      SignalCase{"User2", SIGUSR2}, SignalCase{"Alarm", SIGALRM},
                      SignalCase{"CpuLimit", SIGXCPU}, SignalCase{"VirtualAlarm", SIGVTALRM},
                      SignalCase{"Profiling", SIGPROF}, SignalCase{"Trap", SIGTRAP},
                      SignalCase{"BadSystemCall", SIGSYS}, SignalCase{"Io", SIGIO},
                      SignalCase{"Power", SIGPWR}, SignalCase{"StackFault", SIGSTKFLT},
                      SignalCase{"Terminate", SIGTERM}, SignalCase{"Interrupt", SIGINT},
                      SignalCase{"Bus", SIGBUS}, SignalCase{"RealTimeFirst", SIGRTMIN},
                      SignalCase{"RealTimeLast", SIGRTMAX}),
    [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

// A background job or nohup starts the program with some ending signals
// ignored; they stay ignored, and the others still end it.
TEST(TerminalSignalIgnoredTest, AnEndingSignalIgnoredAtStartStaysIgnored) {
  PtyHarness pty(25, 80);
  ASSERT_TRUE(pty.ok());
  const pid_t child = pty.Fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGQUIT, SIG_IGN);
    ShowTheMenuUntilEnded(pty);
  }
  ASSERT_TRUE(pty.WaitFor("ELECTRONICS MENU"));
  kill(child, SIGQUIT);
  kill(child, SIGTERM);
  EXPECT_EQ(EndingSignal(child), SIGTERM);
}

TEST(TerminalSuspendTest, ControlZStopsWithTheTerminalRestoredAndContinueRepaints) {
  PtyHarness pty(25, 80);
  ASSERT_TRUE(pty.ok());
  const pid_t child = pty.Fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setpgid(0, 0);  // a group of its own, so that the stop is never ignored
    auto front_end = OpenOnPty(pty);
    if (!front_end) std::_Exit(90);
    Platform platform = front_end->platform();
    ShowNow(*front_end, MenuFrame());
    pty.Type("\x1a");
    const Key key = platform.keyboard.Wait();
    front_end.reset();
    std::_Exit(key == Key{'q', 0} ? 0 : 92);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status)) << "status " << status;
  ASSERT_TRUE(pty.WaitFor("ELECTRONICS MENU"));
  EXPECT_TRUE(pty.WaitFor(kLeaveAlternate));
  pty.Forget();
  kill(child, SIGCONT);
  EXPECT_TRUE(pty.WaitFor(kEnterAlternate));
  EXPECT_TRUE(pty.WaitFor("ELECTRONICS MENU"));
  pty.Type("q");
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace vlx
