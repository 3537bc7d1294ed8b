// Values as typed on the command line: plain numbers and exponents (12,
// 1e-6), SI prefixes (100n, 2.2u, 2.2µ, 10k, and 1meg as circuit simulators
// write mega), the resistor style (4k7, 2u2, and for a resistance 0R47, R47
// and 47R) and an optional unit symbol that must be the parameter's own,
// its letters in either case (10V, 10mv, 4k7ohm, 4k7Ω, 100nF, 10uf). A
// comma is never part of a number, and an exponent and a prefix are never
// both written.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace vlx {

// A typed value kept as its decimal digits and a power of ten, so that it
// can be read in any decimal multiple of its unit just as a person would
// type it at a screen's prompt: 0.1u read in microfarads is exactly 0.1.
class Quantity {
 public:
  Quantity(std::string digits, int exponent) : digits_(std::move(digits)), exponent_(exponent) {}

  // The value in units of 10^scale (scale -6: micro), correctly rounded.
  double In(int scale = 0) const;

 private:
  std::string digits_;  // sign, digits and at most one point, e.g. "-4.7"
  int exponent_;        // the power of ten the digits stand for
};

// What went wrong with a value, in words that follow its text.
struct ValueError {
  std::string rule;
};

// The quantity the text stands for, when any unit symbol in it is `unit`
// (the parameter's unit as listed, "" for a pure number).
std::variant<Quantity, ValueError> ParseValue(std::string_view text, std::string_view unit);

}  // namespace vlx
