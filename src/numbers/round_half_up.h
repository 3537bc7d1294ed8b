// The rounding the result screens apply before a mask: INT(x * 10^k + 0.5) / 10^k,
// with INT the largest integer not above its argument.
#pragma once

#include <cmath>

namespace vlx {

// x rounded half up to the given number of decimal places.
inline double RoundHalfUp(double x, int places) {
  const double scale = std::pow(10.0, places);
  return std::floor(x * scale + 0.5) / scale;
}

}  // namespace vlx
