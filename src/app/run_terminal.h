// `voltarix` in a terminal.
#pragma once

#include "app/command_line.h"

namespace vlx {

int RunInTerminal(const CommandLine& options);

}  // namespace vlx
