// The program draws on its controlling terminal (/dev/tty) even when
// standard input and output go elsewhere, as less does. The controlling
// terminal here is a pseudo-terminal of the test's own, in a new session.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "headless_fixture.h"
#include "pty_harness.h"

namespace vlx {
namespace {

// Waits up to five seconds for the child to exit; its exit status, or -1
// (after killing it) if it did not.
int WaitForExit(pid_t child) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(child, &status, WNOHANG) == child) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -1;
}

TEST(ControllingTerminal, IsUsedWhenStandardInputAndOutputAreRedirected) {
  PtyHarness pty(25, 80);
  ASSERT_TRUE(pty.ok());
  const testing::ScratchFolder folder;
  const pid_t child = pty.Fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A session whose controlling terminal is the pseudo-terminal; the
    // standard streams are not terminals at all.
    if (setsid() < 0 || ioctl(pty.slave(), TIOCSCTTY, 0) != 0 || chdir(folder.path().c_str()) != 0) {
      _exit(120);
    }
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    char* const env[] = {const_cast<char*>("TERM=xterm-256color"),
                         const_cast<char*>("LANG=C.UTF-8"), nullptr};
    execle(VLX_BINARY, VLX_BINARY, "--skip-intro", "--graphics=text", static_cast<char*>(nullptr),
           env);
    _exit(127);
  }
  EXPECT_TRUE(pty.WaitFor("ELECTRONICS MENU"));
  pty.Type("0");
  EXPECT_TRUE(pty.WaitFor("Enter [S]"));
  pty.Type("S\r");
  EXPECT_EQ(WaitForExit(child), 0);
}

}  // namespace
}  // namespace vlx
