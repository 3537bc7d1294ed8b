// One calculation's answer: each result in SI units and as the screen
// shows it (or in engineering form where no screen shows it), with the
// nearest standard values of every resistance, the designed parts that no
// part can be, and the design built from standard parts when they are asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/calculator.h"
#include "commands/standard_values.h"

namespace vlx {

struct AnsweredResult {
  const Result* result;
  std::optional<double> si_value;  // none where the screen shows "undefined"
  std::string shown;
  std::string unit;  // the unit shown is in: "kohm", or "µs" in engineering form
  // For a resistance above zero: the nearest value of each series, in kESeries order.
  std::vector<StandardValue> nearest;
  std::optional<std::string> text_value = std::nullopt;  // a result in words, as a wire size
};

// A designed part at or below zero, or undefined: a value no part has.
struct Unbuildable {
  std::string_view result;
  std::string_view problem;  // "negative", "zero" or "undefined"
  std::string_view reason;
};

struct CalcAnswer {
  const Calculator* calculator;
  std::vector<std::pair<const Parameter*, std::vector<double>>> inputs;  // SI
  std::vector<AnsweredResult> results;
  std::vector<Unbuildable> unbuildable;
  std::optional<BuiltCircuit> built = std::nullopt;
  bool utf8 = false;  // the micro prefix of engineering form as "µ", else "u"
};

// The standard parts a design is to be built from.
struct PartsWanted {
  ESeries series;
  std::optional<double> tolerance_percent;  // none: the series' own
  double capacitor_tolerance_percent = 0;
};

// utf8: whether the micro prefix of engineering form may be "µ" (else "u").
CalcAnswer Answer(const Calculator& calculator, const Inputs& inputs,
                  const std::vector<Computed>& computed, bool utf8 = false);

// "rb is negative: no astable circuit has a duty cycle above 100 %".
std::string UnbuildableLine(const Unbuildable& unbuildable);

// The calculator's design built from the parts; a refusal for a calculator
// that designs no parts, or inputs that ask for no design.
BuiltCircuit BuiltFrom(const Calculator& calculator, const Inputs& inputs,
                       const PartsWanted& parts);

}  // namespace vlx
