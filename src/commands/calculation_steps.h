// Steps the calculators share: reading a value the way a screen takes it,
// and the decimal multiples of the units screens ask in.
#pragma once

#include <string>
#include <string_view>

#include "commands/calculator.h"

namespace vlx {

// Powers of ten between SI units and the ones screens use (kilo-ohms,
// milliamperes, microfarads).
inline constexpr int kKilo = 3;
inline constexpr int kMilli = -3;
inline constexpr int kMicro = -6;

// The value of a parameter, or 0 (the screens' "left out") when not given.
template <typename In>
double GivenOrZero(const Given<In>& in, In id, int scale = 0) {
  return in.Has(id) ? in.Get(id, scale) : 0;
}

// The value, refused unless it is above 0.
template <typename In>
double Positive(const Given<In>& in, In id, int scale = 0) {
  const double value = in.Get(id, scale);
  if (!(value > 0)) Refuse(in.Name(id) + " must be above 0");
  return value;
}

// The value when it passes the screen's test for it; a refusal that names
// it and the rule otherwise.
template <typename In>
double Checked(const Given<In>& in, In id, bool (*test)(double), std::string_view rule) {
  const double value = in.Get(id);
  if (!test(value)) Refuse(in.Name(id) + " must be " + std::string(rule));
  return value;
}

// Refuses parameters of two forms given together, such as a design's and
// an analysis's; forms names both.
template <typename In>
void RequireOneForm(const Given<In>& in, In one, In other, std::string_view forms) {
  if (in.Has(one) && in.Has(other)) Refuse("give either " + std::string(forms) + ", not both");
}

}  // namespace vlx
