// The colour file survives the program being killed while it writes: after
// every kill it is the old file or the new one, byte for byte.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <string>

#include "headless_fixture.h"

namespace vlx {
namespace {

TEST(ColorFileKill, EveryKillLeavesTheOldOrTheNewFile) {
  testing::ScratchFolder folder;
  const std::string black_white = "15,0,15,0,0,15,15,0\r\n";
  const std::string gray_white = "7,0,15,0,0,7,7,0\r\n";
  folder.WriteColorFile(black_white);
  {
    std::ofstream keys(folder.path() / "keys.txt");
    for (int i = 0; i < 20000; ++i) keys << "S<F2>S<F1>";
  }
  std::mt19937 random(20261220);
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (chdir(folder.path().c_str()) != 0) _exit(127);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      execl(VLX_BINARY, VLX_BINARY, "--headless", "--skip-intro", "--keys-file", "keys.txt",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    usleep(2000 + random() % 30000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string bytes = folder.ReadColorFile();
    EXPECT_TRUE(bytes == black_white || bytes == gray_white) << "round " << round << ": " << bytes;
  }
}

}  // namespace
}  // namespace vlx
