// Signals that overlap on the way out: typed Ctrl+Z, Ctrl+C and Ctrl+Backslash
// (which the terminal itself turns into signals whenever it is in the
// shell's modes, as while suspending) mixed with SIGTERM, SIGHUP and the
// real-time signals, in many orders and timings, idle and under load.
// However they fall, the program ends by one of them, and the last bytes
// it wrote leave the alternate screen, show the cursor and leave keypad
// mode, with the terminal's modes as they were.
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/terminal/terminal_front_end.h"
#include "pty_harness.h"

namespace vlx {
namespace {

constexpr std::string_view kEnterAlternate = "\x1b[?1049h";
constexpr std::string_view kLeaveAlternate = "\x1b[?1049l";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kKeypadOn = "\x1b[?1h";
constexpr std::string_view kKeypadOff = "\x1b[?1l";

// One step: bytes typed at the terminal, or a signal sent to the program.
using Step = std::variant<std::string_view, int>;

struct OverlapCase {
  const char* name;
  std::vector<Step> steps;
};

void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

// Whether `last` comes after the last `undone` in out (or `undone` is absent).
bool EndsWith(const std::string& out, std::string_view undone, std::string_view last) {
  const std::size_t done = out.rfind(undone);
  const std::size_t after = out.rfind(last);
  return done == std::string::npos || (after != std::string::npos && after > done);
}

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::equal(std::begin(a.c_cc), std::end(a.c_cc), b.c_cc);
}

// In a child: a session of its own on the pseudo-terminal, which is its
// controlling terminal, so that typed control keys become signals when
// the terminal is in the shell's modes; the menu waits for keys until a
// signal ends it.
[[noreturn]] void RunInOwnSession(PtyHarness& pty) {
  setsid();
  ioctl(pty.slave(), TIOCSCTTY, 0);
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  setenv("LC_ALL", "C.UTF-8", 1);
  std::string error;
  auto session = TerminalSession::OpenOn(pty.slave(), "xterm-256color", error);
  if (!session) std::_Exit(90);
  TerminalFrontEnd front_end(std::move(session));
  Platform platform = front_end.platform();
  Frame frame;
  frame.cells[0][0] = Cell{'M', 0, 7};
  frame.cursor.visible = false;
  platform.display.Present(frame);
  for (;;) platform.keyboard.Wait();
}

// Busy children that load the machine while they live (a few: it is
// shared with whatever else runs).
class Load {
 public:
  explicit Load(bool on) {
    if (!on) return;
    const unsigned children = std::min(8u, std::max(2u, std::thread::hardware_concurrency()));
    for (unsigned i = 0; i < children; ++i) {
      const pid_t child = fork();
      if (child == 0) {
        for (std::atomic<unsigned long> spin = 0;; ++spin) {
        }
      }
      if (child > 0) children_.push_back(child);
    }
  }
  ~Load() {
    for (const pid_t child : children_) kill(child, SIGKILL);
    for (const pid_t child : children_) waitpid(child, nullptr, 0);
  }
  Load(const Load&) = delete;
  Load& operator=(const Load&) = delete;

 private:
  std::vector<pid_t> children_;
};

// Waits (up to five seconds) until what arrives after the first `from`
// bytes holds text.
bool WaitForMoreOutput(PtyHarness& pty, std::size_t from, std::string_view text) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (pty.Output().find(text, from) == std::string::npos) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::yield();
  }
  return true;
}

// Runs the steps once; a failure message, or empty when all held.
std::string RunOnce(const OverlapCase& c, std::mt19937& random) {
  PtyHarness pty(5, 10);  // too small: the program asks to enlarge it
  if (!pty.ok()) return "no pseudo-terminal";
  termios before{};
  tcgetattr(pty.slave(), &before);
  const pid_t child = pty.Fork();
  if (child < 0) return "no fork";
  if (child == 0) RunInOwnSession(pty);
  if (!pty.WaitFor(kEnterAlternate) || !pty.WaitFor("\x1b[?25l")) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return "the program did not start";
  }
  std::vector<int> sent;
  for (const Step& step : c.steps) {
    if (const auto* bytes = std::get_if<std::string_view>(&step)) {
      // A typed key is taken as a key, in the program's modes: typed while
      // the terminal is in the shell's modes it would be the terminal's
      // own signal, and the terminal driver would throw away the output not
      // yet passed on, whatever the program wrote.
      const std::size_t written = pty.Output().size();
      pty.Type(*bytes);
      if (*bytes == "\x03") sent.push_back(SIGINT);
      if (!WaitForMoreOutput(pty, written, kLeaveAlternate)) return "the key was not taken";
    } else {
      kill(child, std::get<int>(step));
      sent.push_back(std::get<int>(step));
    }
    // A little jitter, up to some tens of microseconds: the steps land at
    // different points of the way out.
    for (std::atomic<unsigned> spins = random() % 20000; spins > 0; --spins) {
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  pty.Settle();
  const std::string out = pty.Output();
  termios after{};
  tcgetattr(pty.slave(), &after);
  std::string failure;
  if (!WIFSIGNALED(status) ||
      std::find(sent.begin(), sent.end(), WTERMSIG(status)) == sent.end()) {
    failure += " not ended by a signal sent (status " + std::to_string(status) + ")";
  }
  if (!EndsWith(out, kEnterAlternate, kLeaveAlternate)) failure += " left in the alternate screen";
  if (!EndsWith(out, kHideCursor, kShowCursor)) failure += " cursor left hidden";
  if (!EndsWith(out, kKeypadOn, kKeypadOff)) failure += " left in keypad mode";
  if (!SameModes(before, after)) failure += " terminal modes not restored";
  if (!failure.empty()) {
    failure += " (ended by " + std::to_string(WTERMSIG(status)) + "); the last bytes:";
    for (const char byte : out.substr(out.size() - std::min<std::size_t>(out.size(), 160))) {
      failure += byte >= ' ' && byte < 127 ? std::string(1, byte) : "\\" + std::to_string(byte);
    }
  }
  return failure;
}

class TerminalSignalOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(TerminalSignalOverlapTest, EveryWayOutLeavesTheTerminalAsItWas) {
  std::mt19937 random(20270102);
  for (const bool loaded : {false, true}) {
    const Load load(loaded);
    for (int round = 0; round < 12; ++round) {
      const std::string failure = RunOnce(GetParam(), random);
      EXPECT_EQ(failure, "") << (loaded ? "loaded" : "idle") << ", round " << round;
    }
  }
}

const int kRealTime = SIGRTMIN;

// SIGTSTP sent is Ctrl+Z as a signal: the program gives the terminal back,
// stops (here it may not: a session leader's group is orphaned, so the
// stop is ignored and it takes the terminal again at once), and the
// ending signals land before, during and after.
INSTANTIATE_TEST_SUITE_P(
    Overlaps, TerminalSignalOverlapTest,
    ::testing::Values(
        OverlapCase{"SuspendInterruptQuitRealTime", {SIGTSTP, SIGINT, SIGQUIT, kRealTime}},
        OverlapCase{"SuspendTerminateHangup", {SIGTSTP, SIGTERM, SIGHUP}},
        OverlapCase{"RealTimeSuspendInterrupt", {kRealTime, SIGTSTP, SIGINT}},
        OverlapCase{"InterruptQuitTerminate", {SIGINT, SIGQUIT, SIGTERM}},
        OverlapCase{"SuspendTwiceRealTimes", {SIGTSTP, SIGTSTP, kRealTime + 1, kRealTime}},
        OverlapCase{"HangupSuspendRealTime", {SIGHUP, SIGTSTP, kRealTime, SIGTERM}},
        OverlapCase{"TypedSuspendThenSignals", {"\x1a", SIGINT, SIGQUIT, kRealTime}},
        OverlapCase{"TypedInterruptThenSignals", {"\x03", kRealTime, SIGTERM}}),
    [](const auto& info) { return std::string(info.param.name); });

// Stopped by Ctrl+Z in a process group that may stop, then ended while
// stopped: the terminal was given back before the stop, and is never taken
// again on the way out.
TEST(TerminalSignalWhileStopped, EndsWithoutTakingTheTerminalAgain) {
  for (const int sig : {SIGTERM, SIGHUP, kRealTime}) {
    PtyHarness pty(25, 80);
    ASSERT_TRUE(pty.ok());
    const pid_t child = pty.Fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setpgid(0, 0);  // a group of its own, so that the stop is never ignored
      setenv("LC_ALL", "C.UTF-8", 1);
      std::string error;
      auto session = TerminalSession::OpenOn(pty.slave(), "xterm-256color", error);
      if (!session) std::_Exit(90);
      TerminalFrontEnd front_end(std::move(session));
      Platform platform = front_end.platform();
      platform.display.Present(Frame{});
      pty.Type("\x1a");
      for (;;) platform.keyboard.Wait();
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status)) << "status " << status;
    kill(child, sig);
    kill(child, SIGINT);
    kill(child, SIGCONT);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_TRUE(WTERMSIG(status) == sig || WTERMSIG(status) == SIGINT) << WTERMSIG(status);
    pty.Settle();
    const std::string out = pty.Output();
    EXPECT_TRUE(EndsWith(out, kEnterAlternate, kLeaveAlternate)) << sig;
    EXPECT_EQ(out.find(kEnterAlternate, out.rfind(kLeaveAlternate)), std::string::npos) << sig;
  }
}

}  // namespace
}  // namespace vlx
