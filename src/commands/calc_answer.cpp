#include "commands/calc_answer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "commands/power_of_ten.h"
#include "numbers/number_format.h"

namespace vlx {
namespace {

// A value the screen holds in single precision, as the float's own shortest
// decimal: 92.4, not the 92.4000015258789 its double widening spells out.
double AsHeld(double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return value;
  const auto single = static_cast<float>(value);
  if (static_cast<double>(single) != value) return value;
  std::array<char, 32> text;
  const char* end = std::to_chars(text.data(), text.data() + text.size(), single).ptr;
  double shortest = value;
  std::from_chars(text.data(), end, shortest);
  return shortest;
}

}  // namespace

CalcAnswer Answer(const Calculator& calculator, const Inputs& inputs,
                  const std::vector<Computed>& computed) {
  CalcAnswer answer{&calculator, inputs.InSi(), {}};
  for (const Computed& c : computed) {
    AnsweredResult answered{
        &calculator.ResultOf(c), std::nullopt, ShownText(c.mask, c.screen_value), {}};
    if (c.words) {
      answered.shown = c.words->text;
      if (c.words->is_value) answered.text_value = c.words->text;
    } else if (std::isfinite(c.screen_value)) {
      answered.si_value = TimesPowerOfTen(AsHeld(c.screen_value), answered.result->shown_scale);
    }
    if (answered.result->resistor && answered.si_value && *answered.si_value > 0) {
      for (const ESeries series : kESeries) {
        answered.nearest.push_back(NearestStandardValue(series, *answered.si_value));
      }
    }
    answer.results.push_back(std::move(answered));
  }
  return answer;
}

BuiltCircuit BuiltFrom(const Calculator& calculator, const Inputs& inputs,
                       const PartsWanted& parts) {
  if (!calculator.circuit) Refuse("--series: this calculator designs no parts");
  const auto circuit = calculator.circuit(inputs);
  if (!circuit) Refuse("--series: these parameters ask for no design, the parts are given");
  const double resistors = parts.tolerance_percent.value_or(SeriesTolerancePercent(parts.series));
  return Build(*circuit, parts.series, {resistors, parts.capacitor_tolerance_percent});
}

}  // namespace vlx
