// VOLTARIX: calculations, tables and drawings for electronics and electrical work.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run_headless.h"
#include "app/run_terminal.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const vlx::CommandLineResult parsed = vlx::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "voltarix: " << parsed.error << '\n' << vlx::kUsage;
    return 2;
  }
  const vlx::CommandLine& options = parsed.options;
  if (options.help) {
    std::cout << vlx::kUsage;
    return 0;
  }
  if (options.version) {
    std::cout << "VOLTARIX Version 2.O\n";
    return 0;
  }
  return options.headless ? vlx::RunHeadless(options) : vlx::RunInTerminal(options);
}
