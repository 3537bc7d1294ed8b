// voltarix calc: every calculator of both menus as a one-shot command.
//   voltarix calc NAME [PARAM=VALUE ...] [--json]
//   voltarix calc --list [--json]
#pragma once

#include <span>
#include <string>
#include <vector>

#include "commands/command_options.h"
#include "commands/command_result.h"

namespace vlx {

// The arguments after "calc". A result is one line per value as the
// screen shows it ("name: value unit"), or a JSON object; --list describes
// every calculator. Any mistake or refused entry is one error line and
// status 2, with nothing for standard output.
CommandResult RunCalcCommand(const std::vector<std::string>& args);

// The options it takes, for the shell completion.
std::span<const OptionEntry> CalcOptions();

}  // namespace vlx
