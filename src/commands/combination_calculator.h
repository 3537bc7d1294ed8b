// voltarix calc resistor-combination target=OHMS series=E12: a resistance
// from one, two or three standard parts. It has no screen, so it stands
// beside the menus' calculators rather than among them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/calculator.h"
#include "commands/command_result.h"

namespace vlx {

inline constexpr std::string_view kCombinationCalculatorName = "resistor-combination";

// The PARAM=VALUE arguments to the best combinations, as text or JSON;
// a mistake is one error line and status 2.
CommandResult RunResistorCombination(const std::vector<std::string>& assignments, bool json);

// What `calc resistor-combination --help` prints: its parameters, its
// results and an example with its answer.
std::string ResistorCombinationHelp();
// The line `calc --list` gives it after the menus' calculators.
std::string ResistorCombinationListLine();
// Its parameters, for the shell completion.
std::span<const Parameter> ResistorCombinationParameters();

}  // namespace vlx
