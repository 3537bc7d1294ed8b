// `voltarix draw NAME [PARAM=VALUE ...] --png FILE`: a diagram as the
// 640 x 480 PNG picture a headless run writes of the same screen, and
// `voltarix draw --list`.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "commands/command_options.h"
#include "commands/command_result.h"

namespace vlx {

// Runs the command on the arguments after "draw".
CommandResult RunDrawCommand(const std::vector<std::string>& args);

// The options it takes, for the shell completion.
std::span<const OptionEntry> DrawOptions();

}  // namespace vlx
