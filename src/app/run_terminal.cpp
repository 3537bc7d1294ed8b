#include "app/run_terminal.h"

#include <iostream>

namespace vlx {

int RunInTerminal(const CommandLine&) {
  std::cerr << "voltarix: the terminal front end is not available in this build\n";
  return 2;
}

}  // namespace vlx
