// What voltarix calc prints: an answer or the list of calculators, as
// text for a person or as JSON for a program.
#pragma once

#include <string>
#include <vector>

#include "commands/calc_answer.h"

namespace vlx {

// One line per result: "name: value unit", the value as the screen shows
// it (engineering form where no screen does); a resistance goes on with
// its nearest E12, E24 and E96 values and their error in percent.
std::string AnswerText(const CalcAnswer& answer);
// {"calculator", "inputs", "results", "shown", "units", "nearest",
// "warnings"}: results in SI units, shown in the units of "units", and one
// {"result", "problem", "reason"} for each part no part can be.
std::string AnswerJson(const CalcAnswer& answer);

// Every calculator: name, title, menu and item, parameters and results.
std::string ListText(const std::vector<Calculator>& calculators);
std::string ListJson(const std::vector<Calculator>& calculators);

}  // namespace vlx
