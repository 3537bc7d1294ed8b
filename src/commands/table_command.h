// `voltarix table NAME [--csv | --json]` and `voltarix table --list`.
#pragma once

#include <span>
#include <string>

#include "commands/command_outcome.h"

namespace vlx {

// Runs the command on the arguments after "table".
CommandOutcome RunTableCommand(std::span<const std::string> args);

}  // namespace vlx
