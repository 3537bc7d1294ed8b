/*
 * Runs the resistor-combination calculator from its arguments to its printed answer, and writes
 * its help. It borrows the shared argument reader by describing itself as a Calculator with no
 * functions behind it, then checks the inputs itself before searching for combinations. A failed
 * check returns a failure with a common lead, and the search is reached only with a target in
 * range and a known series. The help runs the same path on an example, so the answer it shows
 * comes from the real search.
 */
#include "commands/combination_calculator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "commands/calc_output.h"
#include "commands/calculator.h"
#include "commands/calculator_arguments.h"
#include "commands/resistor_combination.h"

namespace vlx {
namespace {

// A series by its name, standing for its count of members: series=E24 or series=24.
constexpr std::array<Choice, 6> kSeriesNames = {
    {{"E6", 6}, {"E12", 12}, {"E24", 24}, {"E48", 48}, {"E96", 96}, {"E192", 192}}};

// The order matters: RunResistorCombination reads the target at index 0 and the series at index 1.
constexpr std::array<Parameter, 2> kParameters = {{
    {"target", "ohm", "the resistance wanted"},
    {"series", "", "the parts' series: E6, E12, E24, E48, E96 or E192", false, kSeriesNames},
}};

// Only what reading the arguments needs: the name and the parameters.
constexpr Calculator kArguments{kCombinationCalculatorName, "", CalculatorMenu::Electronics, ' ',
                                kParameters, {}, nullptr, nullptr, nullptr};

// Resistances people build from parts, from milliohm shunts to teraohm
// meters; the parts searched lie three decades further either way.
constexpr double kLeastTarget = 1e-3;
constexpr double kGreatestTarget = 1e12;

const std::string kLead = std::string("calc ") + std::string(kCombinationCalculatorName) + ": ";

}  // namespace

CommandResult RunResistorCombination(const std::vector<std::string>& assignments, bool json) {
  Inputs inputs(kParameters);
  if (const auto error = ReadCalculatorArguments(kArguments, assignments, inputs)) {
    return CommandResult::Failure(kLead + *error);
  }
  // The argument reader checks only what was given, so a missing parameter has to be caught here,
  // before Get is called.
  if (!inputs.Has(0) || !inputs.Has(1)) {
    return CommandResult::Failure(kLead + "target and series are needed");
  }
  const double target = inputs.Get(0);
  // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
  if (!(target >= kLeastTarget && target <= kGreatestTarget)) {
    return CommandResult::Failure(kLead + "target must be from 1m to 1e12 ohm");
  }
  // The reader also lets plain numbers through: series=24 finds E24 here, while series=10 matches
  // no member count and is refused.
  const auto named = std::ranges::find(kSeriesNames, inputs.Get(1), &Choice::value);
  if (named == kSeriesNames.end()) {
    return CommandResult::Failure(kLead + "series must be E6, E12, E24, E48, E96 or E192");
  }
  // The result is dereferenced unchecked, so each name in kSeriesNames must be one that
  // SeriesNamed knows.
  const ESeries series = *SeriesNamed(named->name);
  const BestCombinations best = FindCombinations(series, target);
  // The locale affects only the text form; the JSON does not depend on it.
  return {0, json ? CombinationJson(series, target, best) : CombinationText(best, LocaleWritesUtf8()), {}};
}

// The arguments in example are also spelled out in the usage and example lines below, and these
// must change together. E12 has 3k9 and 4k7 but no 4k3, so the example needs more than one part to
// come close.
std::string ResistorCombinationHelp() {
  const std::vector<std::string> example = {"target=4k3", "series=E12"};
  std::string text =
      "Usage: voltarix calc resistor-combination target=OHMS series=E12 [--json]\n"
      "A resistance from one, two or three standard parts; no screen has it.\n"
      "Parameters (name, unit, meaning):\n";
  for (const Parameter& p : kParameters) {
    text += "  " + std::string(p.name) + "  " + std::string(p.unit.empty() ? "-" : p.unit) + "  " +
            std::string(p.meaning) + "\n";
  }
  text +=
      "Results: the best single part, the best pair in series and in parallel, and\n"
      "the best three in any arrangement, each with its value and error in percent.\n"
      "Example: voltarix calc resistor-combination target=4k3 series=E12\n";
  std::istringstream answer(RunResistorCombination(example, false).out);
  for (std::string line; std::getline(answer, line);) text += "  " + line + "\n";
  return text;
}

std::string ResistorCombinationListLine() {
  return std::string(kCombinationCalculatorName) +
         "  a resistance from one, two or three standard parts (no screen):"
         " voltarix calc resistor-combination --help\n";
}

// The span views a constant array that lasts as long as the program, so callers may keep it.
std::span<const Parameter> ResistorCombinationParameters() { return kParameters; }

}  // namespace vlx
