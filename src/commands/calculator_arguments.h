// PARAM=VALUE arguments read into a calculator's inputs, the one way both
// `voltarix calc` and `voltarix draw` take them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/calculator.h"

namespace vlx {

// Reads each argument into inputs, or says what is wrong with one.
std::optional<std::string> ReadCalculatorArguments(const Calculator& calculator,
                                                   const std::vector<std::string>& assignments,
                                                   Inputs& inputs);

}  // namespace vlx
