#include "commands/calc_answer.h"

#include <cmath>

#include "commands/power_of_ten.h"
#include "commands/shown_text.h"

namespace vlx {

CalcAnswer Answer(const Calculator& calculator, const Inputs& inputs,
                  const std::vector<Computed>& computed) {
  CalcAnswer answer{&calculator, inputs.InSi(), {}};
  for (const Computed& c : computed) {
    AnsweredResult answered{
        calculator.FindResult(c.name), std::nullopt, ShownText(c.mask, c.screen_value), {}};
    if (c.words) {
      answered.shown = c.words->text;
      if (c.words->is_value) answered.text_value = c.words->text;
    } else if (std::isfinite(c.screen_value)) {
      answered.si_value = TimesPowerOfTen(c.screen_value, answered.result->shown_scale);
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

}  // namespace vlx
