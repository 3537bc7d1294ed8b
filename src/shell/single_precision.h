// Values kept in single precision. A double beyond the float range becomes
// an infinity of its sign instead of an undefined conversion.
#pragma once

#include <cmath>
#include <limits>

namespace vlx {

// x as a float; beyond the float range, +/- infinity.
inline float ToSingle(double x) {
  if (std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
  if (std::fabs(x) > std::numeric_limits<float>::max()) {
    const float infinity = std::numeric_limits<float>::infinity();
    return x > 0 ? infinity : -infinity;
  }
  return static_cast<float>(x);
}

}  // namespace vlx
