// What `voltarix calc NAME --help` and `calc --list NAME` print: one
// calculator's parameters and results, how its values are written, and an
// example run with its output.
#pragma once

#include <string>
#include <vector>

#include "commands/calculator.h"

namespace vlx {

// The PARAM=VALUE arguments of the calculator's example.
std::vector<std::string> ExampleArguments(const Calculator& calculator);

// The description, ending with the example and example_output, its answer.
std::string CalculatorHelp(const Calculator& calculator, const std::string& example_output);

}  // namespace vlx
