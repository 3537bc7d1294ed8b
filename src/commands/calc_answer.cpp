/*
 * Turns a calculator's raw results into an answer for printing and, on request, into a circuit of
 * standard parts. Answer walks the computed results in order, giving each its shown text, its SI
 * value where it is finite, standard values for resistances, and a note where a designed part
 * cannot exist. BuiltFrom starts again from the same inputs, asks the calculator for its circuit
 * and hands that to Build; it refuses where there is no circuit to build.
 */
#include "commands/calc_answer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "commands/power_of_ten.h"
#include "numbers/number_format.h"
#include "numbers/significant_form.h"

namespace vlx {
namespace {

// A value the screen holds in single precision, as the float's own shortest
// decimal: 92.4, not the 92.4000015258789 its double widening spells out.
double AsHeld(double value) {
  // Written as a negated comparison so that NaN leaves here too; a double beyond the float range
  // must not reach the cast, whose result would be undefined.
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return value;
  const auto single = static_cast<float>(value);
  // A value that does not survive the trip through float was not held in single precision, so it
  // keeps all its digits.
  if (static_cast<double>(single) != value) return value;
  std::array<char, 32> text;
  const char* end = std::to_chars(text.data(), text.data() + text.size(), single).ptr;
  double shortest = value;
  std::from_chars(text.data(), end, shortest);
  return shortest;
}

// The nearest value of each series, or none at all where one series has
// no meaningful value (a resistance too small or too large).
std::vector<StandardValue> NearestInEverySeries(double ohms) {
  std::vector<StandardValue> nearest;
  for (const ESeries series : kESeries) {
    const auto value = NearestStandardValue(series, ohms);
    if (!value) return {};
    nearest.push_back(*value);
  }
  return nearest;
}

// The text and unit of a result no screen shows; a percentage takes no prefix.
void WriteInEngineeringForm(AnsweredResult& answered, double value, bool utf8) {
  answered.si_value = value;
  if (answered.result->unit == "%" || answered.result->unit.empty()) {
    answered.shown = FourSignificantDigits(value);
    answered.unit = answered.result->unit;
    return;
  }
  const EngineeringForm form = InEngineeringForm(value, utf8);
  answered.shown = form.number;
  answered.unit = form.prefix + std::string(answered.result->unit);
}

// What keeps a designed part's value from being built, if anything does.
std::optional<Unbuildable> UnbuildableOf(const AnsweredResult& answered) {
  const Result& result = *answered.result;
  if (result.unbuildable.empty() || answered.text_value) return std::nullopt;
  if (answered.si_value && *answered.si_value > 0) return std::nullopt;
  if (answered.si_value && *answered.si_value < 0) {
    return Unbuildable{result.name, "negative", result.unbuildable};
  }
  // Only a zero or a missing value gets this far, and it may have a reason of its own; without one
  // the general reason serves.
  const std::string_view reason =
      result.unbuildable_at_zero.empty() ? result.unbuildable : result.unbuildable_at_zero;
  return Unbuildable{result.name, answered.si_value ? "zero" : "undefined", reason};
}

}  // namespace

CalcAnswer Answer(const Calculator& calculator, const Inputs& inputs,
                  const std::vector<Computed>& computed, bool utf8) {
  CalcAnswer answer{&calculator, inputs.InSi(), {}, {}};
  answer.utf8 = utf8;
  for (const Computed& c : computed) {
    AnsweredResult answered{&calculator.ResultOf(c), std::nullopt,
                            ShownText(c.mask, c.screen_value), {}, {}};
    if (c.words) {
      answered.shown = c.words->text;
      if (c.words->is_value) answered.text_value = c.words->text;
    } else if (std::isfinite(c.screen_value) && c.engineering) {
      WriteInEngineeringForm(answered, c.screen_value, utf8);
    } else if (std::isfinite(c.screen_value)) {
      // The shortest decimal is taken before scaling: 4.7 shown in kohm with a scale of 3 becomes
      // 4700 ohm.
      answered.si_value = TimesPowerOfTen(AsHeld(c.screen_value), answered.result->shown_scale);
      answered.unit = answered.result->shown_unit;
    }
    if (answered.result->resistor && answered.si_value) {
      answered.nearest = NearestInEverySeries(*answered.si_value);
    }
    // This must read the result before it is moved into the answer below.
    if (const auto unbuildable = UnbuildableOf(answered)) {
      answer.unbuildable.push_back(*unbuildable);
    }
    answer.results.push_back(std::move(answered));
  }
  return answer;
}

std::string UnbuildableLine(const Unbuildable& unbuildable) {
  return std::string(unbuildable.result) + " is " + std::string(unbuildable.problem) + ": " +
         std::string(unbuildable.reason);
}

BuiltCircuit BuiltFrom(const Calculator& calculator, const Inputs& inputs,
                       const PartsWanted& parts) {
  if (!calculator.circuit) Refuse("--series: this calculator designs no parts");
  const auto circuit = calculator.circuit(inputs);
  if (!circuit) Refuse("--series: these parameters ask for no design, the parts are given");
  // A tolerance the caller gave wins, even 0; otherwise the series' own applies.
  const double resistors = parts.tolerance_percent.value_or(SeriesTolerancePercent(parts.series));
  return Build(*circuit, parts.series, {resistors, parts.capacitor_tolerance_percent});
}

}  // namespace vlx
