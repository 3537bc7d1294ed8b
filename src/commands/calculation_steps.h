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
inline double GivenOrZero(const Inputs& in, std::string_view name, int scale = 0) {
  return in.Has(name) ? in.Get(name, scale) : 0;
}

// The value, refused unless it is above 0.
inline double Positive(const Inputs& in, std::string_view name, int scale = 0) {
  const double value = in.Get(name, scale);
  if (!(value > 0)) Refuse(std::string(name) + " must be above 0");
  return value;
}

// Refuses parameters of two forms given together, such as a design's and
// an analysis's; forms names both.
inline void RequireOneForm(const Inputs& in, std::string_view one, std::string_view other,
                           std::string_view forms) {
  if (in.Has(one) && in.Has(other)) Refuse("give either " + std::string(forms) + ", not both");
}

}  // namespace vlx
