#include "commands/calc_answer.h"

#include <cmath>

#include "commands/shown_text.h"

namespace vlx {
namespace {

// A value in the screen's unit, 10^scale of the SI unit, in the SI unit
// with a single rounding.
double InSi(double screen_value, int scale) {
  const double power = std::pow(10.0, std::abs(scale));
  return scale >= 0 ? screen_value * power : screen_value / power;
}

}  // namespace

bool IsResistance(const Result& result) { return result.unit == "ohm"; }

CalcAnswer Answer(const Calculator& calculator, const Inputs& inputs,
                  const std::vector<Computed>& computed) {
  CalcAnswer answer{&calculator, inputs.InSi(), {}};
  for (const Computed& c : computed) {
    AnsweredResult answered{calculator.FindResult(c.name), std::nullopt, ShownText(c.mask, c.screen_value),
                            {}};
    if (c.words) {
      answered.shown = c.words->text;
      if (c.words->is_value) answered.text_value = c.words->text;
    } else if (std::isfinite(c.screen_value)) {
      answered.si_value = InSi(c.screen_value, answered.result->shown_scale);
    }
    if (IsResistance(*answered.result) && answered.si_value && *answered.si_value > 0) {
      for (const ESeries series : kESeries) {
        answered.nearest.push_back(NearestStandardValue(series, *answered.si_value));
      }
    }
    answer.results.push_back(std::move(answered));
  }
  return answer;
}

}  // namespace vlx
