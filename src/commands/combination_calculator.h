// voltarix calc resistor-combination target=OHMS series=E12: a resistance
// from one, two or three standard parts. It has no screen, so it stands
// beside the menus' calculators rather than among them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/command_result.h"

namespace vlx {

inline constexpr std::string_view kCombinationCalculatorName = "resistor-combination";

// The PARAM=VALUE arguments to the best combinations, as text or JSON;
// a mistake is one error line and status 2.
CommandResult RunResistorCombination(const std::vector<std::string>& assignments, bool json);

}  // namespace vlx
