// Runs the built program through the shell in a scratch folder, as tools
// outside the program do, and gives what it printed and its exit status.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "headless_fixture.h"

namespace vlx::testing {

struct Output {
  std::string text;  // standard output and standard error together
  int status;        // exit status, or -1 when it did not exit
};

// Runs `prefix PROGRAM args` in folder. Standard error is joined to the
// output before args, so redirections in args (such as >/dev/full) apply
// to standard output alone.
inline Output RunProgram(const ScratchFolder& folder, const std::string& args,
                         const std::string& prefix = "") {
  const std::string command =
      "cd '" + folder.path().string() + "' && " + prefix + " '" VLX_BINARY "' 2>&1 " + args;
  FILE* pipe = popen(command.c_str(), "r");
  Output out{"", -1};
  if (pipe == nullptr) return out;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.text.append(buffer.data(), n);
  const int status = pclose(pipe);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

}  // namespace vlx::testing
