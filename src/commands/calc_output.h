// What voltarix calc prints: an answer or the list of calculators, as
// text for a person or as JSON for a program.
#pragma once

#include <string>
#include <vector>

#include "commands/calc_answer.h"
#include "commands/resistor_combination.h"

namespace vlx {

// One line per result: "name: value unit", the value as the screen shows
// it (engineering form where no screen does); a resistance goes on with
// its nearest E12, E24 and E96 values and their error in percent.
std::string AnswerText(const CalcAnswer& answer);
// {"calculator", "inputs", "results", "shown", "units", "nearest",
// "warnings"}: results in SI units, shown in the units of "units", and one
// {"result", "problem", "reason"} for each part no part can be.
std::string AnswerJson(const CalcAnswer& answer);

// The best parts for a target resistance, one line for each kind:
// "series: 3.9k + 390 = 4.290 kohm -0.23%".
std::string CombinationText(const BestCombinations& best, bool utf8);
// {"calculator", "inputs", "results", "combinations"}: each kind's
// arrangement, parts, value and error in percent.
std::string CombinationJson(ESeries series, double target_ohms, const BestCombinations& best);

// Whether the caller's locale writes UTF-8, as for the "µ" of a prefix;
// the program's own locale is left as it was.
bool LocaleWritesUtf8();

// Every calculator: name, title, menu and item, parameters and results.
std::string ListText(const std::vector<Calculator>& calculators);
std::string ListJson(const std::vector<Calculator>& calculators);

}  // namespace vlx
