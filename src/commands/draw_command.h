// `voltarix draw NAME [PARAM=VALUE ...] --png FILE`: a diagram as the
// 640 x 480 PNG picture a headless run writes of the same screen, and
// `voltarix draw --list`.
#pragma once

#include <span>
#include <string>

#include "commands/command_outcome.h"

namespace vlx {

// Runs the command on the arguments after "draw".
CommandOutcome RunDrawCommand(std::span<const std::string> args);

}  // namespace vlx
