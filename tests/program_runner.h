// Runs the built program as a separate process through sh, in a scratch
// folder and in a session of its own: with no controlling terminal and
// standard input from /dev/null, nothing it does can reach the terminal of
// the person running the tests.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

#include "headless_fixture.h"

namespace vlx::testing {

struct ProgramOutput {
  std::string text;  // standard output and standard error together
  int status;        // the exit status, or -1 if the program did not exit
};

// Runs `PREFIX voltarix ARGS` (ARGS as sh reads them, redirections
// included; PREFIX such as "timeout 10" or "ulimit -f 0 &&").
inline ProgramOutput RunProgram(const ScratchFolder& folder, const std::string& args,
                                const std::string& prefix = "") {
  const std::string command =
      "cd '" + folder.path().string() + "' && " + prefix + " '" VLX_BINARY "' " + args;
  ProgramOutput out{"", -1};
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return out;
  const pid_t child = fork();
  if (child == 0) {
    setsid();
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    dup2(pipe_fds[1], STDOUT_FILENO);
    dup2(pipe_fds[1], STDERR_FILENO);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_fds[1]);
  std::array<char, 4096> buffer;
  for (ssize_t n; (n = read(pipe_fds[0], buffer.data(), buffer.size())) > 0;) {
    out.text.append(buffer.data(), static_cast<std::size_t>(n));
  }
  close(pipe_fds[0]);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    out.status = WEXITSTATUS(status);
  }
  return out;
}

}  // namespace vlx::testing
