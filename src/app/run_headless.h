// `voltarix --headless`: the run, then the dump on standard output.
#pragma once

#include "app/command_line.h"

namespace vlx {

int RunHeadless(const CommandLine& options);

}  // namespace vlx
