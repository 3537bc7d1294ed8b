// Moving a value between decimal multiples of its unit.
#pragma once

#include <cmath>
#include <cstdlib>

namespace vlx {

// x * 10^exponent with a single rounding: a product by the exact power for
// exponent >= 0, a quotient by it below, so 2.89 kilo-ohms are 2890 ohms
// and 100 nanofarads are as near 1e-7 farad as a double gets.
inline double TimesPowerOfTen(double x, int exponent) {
  const double power = std::pow(10.0, std::abs(exponent));
  return exponent >= 0 ? x * power : x / power;
}

}  // namespace vlx
