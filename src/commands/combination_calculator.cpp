#include "commands/combination_calculator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "commands/calc_output.h"
#include "commands/calculator.h"
#include "commands/calculator_arguments.h"
#include "commands/resistor_combination.h"

namespace vlx {
namespace {

// A series by its name, standing for its count of members: series=E24 or series=24.
constexpr std::array<Choice, 6> kSeriesNames = {
    {{"E6", 6}, {"E12", 12}, {"E24", 24}, {"E48", 48}, {"E96", 96}, {"E192", 192}}};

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
  if (!inputs.Has(0) || !inputs.Has(1)) {
    return CommandResult::Failure(kLead + "target and series are needed");
  }
  const double target = inputs.Get(0);
  if (!(target >= kLeastTarget && target <= kGreatestTarget)) {
    return CommandResult::Failure(kLead + "target must be from 1m to 1e12 ohm");
  }
  const auto named = std::ranges::find(kSeriesNames, inputs.Get(1), &Choice::value);
  if (named == kSeriesNames.end()) {
    return CommandResult::Failure(kLead + "series must be E6, E12, E24, E48, E96 or E192");
  }
  const ESeries series = *SeriesNamed(named->name);
  const BestCombinations best = FindCombinations(series, target);
  return {0, json ? CombinationJson(series, target, best) : CombinationText(best), {}};
}

}  // namespace vlx
