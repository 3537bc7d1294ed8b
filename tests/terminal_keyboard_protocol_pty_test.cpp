// A fake terminal on a pseudo-terminal that speaks the kitty keyboard
// protocol: the program turns it on when the terminal answers the query,
// takes Esc (CSI 27 u) the moment it arrives, ends, quits and suspends on
// the reported Ctrl+C, Ctrl+backslash and Ctrl+Z as it does on the
// control characters, and pops the protocol on every way out, before it
// leaves the alternate screen the protocol was pushed on; and in the whole
// program, kitty's F3 (CSI R) chooses the third colour preset.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/topics.h"
#include "headless_fixture.h"
#include "places/program.h"
#include "platform/terminal/terminal_front_end.h"
#include "pty_harness.h"
#include "terminal_frames.h"
#include "toolkit/color_scheme.h"

namespace vlx {
namespace {

constexpr std::string_view kPush = "\x1b[>1u";
constexpr std::string_view kPop = "\x1b[<u";
constexpr std::string_view kEnterAlternate = "\x1b[?1049h";
constexpr std::string_view kLeaveAlternate = "\x1b[?1049l";
constexpr std::string_view kProtocolAnswer = "\x1b[?0u\x1b[?62c";
constexpr std::string_view kReportedEsc = "\x1b[27u";

// The child's program: shows a menu, shows ESC-TAKEN for each Esc, ends
// normally on q. The Esc delay is ten seconds, so an Esc taken within
// the test's waits was not held for it.
[[noreturn]] void RunChild(PtyHarness& pty) {
  setpgid(0, 0);  // a group of its own, so that a stop is never ignored
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
  setenv("ESCDELAY", "10000", 1);
  unsetenv("TMUX");
  unsetenv("STY");
  setenv("TERM", "xterm-256color", 1);
  std::string error;
  auto session = TerminalSession::OpenOn(pty.slave(), "xterm-256color", error);
  if (!session) std::_Exit(90);
  auto front_end = OpenTerminalOn(std::move(session), {TerminalGraphics::kText});
  Platform platform = front_end->platform();
  platform.display.Present(TextFrame("MENU"));
  for (int escapes = 1;; ++escapes) {
    const Key key = platform.keyboard.Wait();
    if (key == Key{'q', 0}) break;
    if (key == Key{27, 0}) platform.display.Present(TextFrame("ESC-TAKEN-" + std::to_string(escapes)));
  }
  front_end.reset();
  std::_Exit(0);
}

class KeyboardProtocolTest : public ::testing::Test {
 protected:
  // Starts the child, answers the query, waits for the protocol to be on.
  void SetUp() override {
    ASSERT_TRUE(pty_.ok());
    child_ = pty_.Fork();
    ASSERT_GE(child_, 0);
    if (child_ == 0) RunChild(pty_);
    ASSERT_TRUE(pty_.WaitFor("MENU"));
    pty_.Type(kProtocolAnswer);
    ASSERT_TRUE(pty_.WaitFor(kPush)) << "protocol turned on";
  }
  void TearDown() override {
    if (child_ > 0 && !ended_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
  }
  int WaitForEnd(int options = 0) {
    int status = 0;
    EXPECT_EQ(waitpid(child_, &status, options), child_);
    ended_ = !WIFSTOPPED(status);
    return status;
  }
  // The protocol is popped, and before the alternate screen is left.
  void ExpectPoppedBeforeLeaving() {
    ASSERT_TRUE(pty_.WaitFor(kLeaveAlternate));
    const std::string out = pty_.Output();
    const std::size_t pop = out.rfind(kPop);
    ASSERT_NE(pop, std::string::npos);
    EXPECT_LT(pop, out.rfind(kLeaveAlternate));
  }

  PtyHarness pty_{25, 80};
  pid_t child_ = -1;
  bool ended_ = false;
};

TEST_F(KeyboardProtocolTest, ReportedEscIsTakenAtOnceAndQuitEndsNormally) {
  pty_.Type(kReportedEsc);
  EXPECT_TRUE(pty_.WaitFor("ESC-TAKEN-1"));
  pty_.Type("q");
  const int status = WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ExpectPoppedBeforeLeaving();
}

struct EndingCase {
  const char* name;
  const char* typed;  // the key report, or nullptr to send the signal
  int signal;         // how the program ends
};

class KeyboardProtocolEndingTest : public KeyboardProtocolTest,
                                   public ::testing::WithParamInterface<EndingCase> {};

TEST_P(KeyboardProtocolEndingTest, EndsAsWithoutTheProtocolWithTheProtocolPopped) {
  pty_.Forget();
  if (GetParam().typed != nullptr) {
    pty_.Type(GetParam().typed);
  } else {
    kill(child_, GetParam().signal);
  }
  const int status = WaitForEnd();
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), GetParam().signal);
  ExpectPoppedBeforeLeaving();
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, KeyboardProtocolEndingTest,
    ::testing::Values(EndingCase{"ReportedControlC", "\x1b[99;5u", SIGINT},
                      EndingCase{"ReportedControlBackslash", "\x1b[92;5u", SIGQUIT},
                      EndingCase{"Terminate", nullptr, SIGTERM},
                      EndingCase{"SegmentationFault", nullptr, SIGSEGV}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST_F(KeyboardProtocolTest, ReportedControlZSuspendsAndContinuePushesAgain) {
  pty_.Forget();
  pty_.Type("\x1b[122;5u");
  int status = WaitForEnd(WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(status)) << status;
  ExpectPoppedBeforeLeaving();
  pty_.Forget();
  kill(child_, SIGCONT);
  ASSERT_TRUE(pty_.WaitFor(kPush));
  const std::string out = pty_.Output();
  EXPECT_LT(out.find(kEnterAlternate), out.find(kPush)) << "pushed on the alternate screen";
  pty_.Type(kReportedEsc);
  EXPECT_TRUE(pty_.WaitFor("ESC-TAKEN-1"));
  pty_.Type("q");
  status = WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The whole program in the child, on the colour file of folder, without
// the title screens.
[[noreturn]] void RunProgramChild(PtyHarness& pty, const std::filesystem::path& color_file) {
  setpgid(0, 0);
  unsetenv("TMUX");
  unsetenv("STY");
  setenv("LC_ALL", "C.UTF-8", 1);
  std::string error;
  auto session = TerminalSession::OpenOn(pty.slave(), "xterm-256color", error);
  if (!session) std::_Exit(90);
  auto front_end = OpenTerminalOn(std::move(session), {TerminalGraphics::kText});
  Platform platform = front_end->platform();
  SessionOptions options;
  options.show_intro = false;
  options.color_file = color_file;
  Session program(platform, AllTopics(), std::move(options));
  RunProgram(program);
  front_end.reset();
  std::_Exit(0);
}

// kitty reports F3 as CSI R under the protocol, which a position report
// (CSI row ; column R) never is: the colour setup takes it as F3.
TEST(KeyboardProtocolProgramTest, ReportedF3ChoosesTheThirdPresetAtTheColourSetup) {
  testing::ScratchFolder folder;
  PtyHarness pty(25, 80);
  ASSERT_TRUE(pty.ok());
  const pid_t child = pty.Fork();
  ASSERT_GE(child, 0);
  if (child == 0) RunProgramChild(pty, folder.ColorFile());
  EXPECT_TRUE(pty.WaitFor("ELECTRONICS MENU"));
  pty.Type(kProtocolAnswer);
  EXPECT_TRUE(pty.WaitFor(kPush)) << "protocol turned on";
  pty.Type("S");
  EXPECT_TRUE(pty.WaitFor("Select"));
  pty.Forget();
  pty.Type("\x1b[R");
  EXPECT_TRUE(pty.WaitFor("ELECTRONICS MENU")) << "back at the menu once a preset is chosen";
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(ReadColorFile(folder.ColorFile()), std::optional<ColorScheme>(kColorPresets[2].scheme));
}

}  // namespace
}  // namespace vlx
