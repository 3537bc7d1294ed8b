// `voltarix table NAME [--csv | --json]` and `voltarix table --list`.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "commands/command_options.h"
#include "commands/command_result.h"

namespace vlx {

// Runs the command on the arguments after "table".
CommandResult RunTableCommand(const std::vector<std::string>& args);

// The options it takes, for the shell completion.
std::span<const OptionEntry> TableOptions();

}  // namespace vlx
