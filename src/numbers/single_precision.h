// Values the screens hold in single precision: a double stored into a float
// the way an IEEE machine rounds it, magnitudes beyond the float range
// becoming infinite (shown as kUndefinedText) instead of undefined behaviour.
#pragma once

#include <cmath>
#include <limits>

namespace vlx {

// The double rounded to single precision; too large a magnitude gives infinity.
inline float ToSingle(double value) {
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
    const float infinity = std::numeric_limits<float>::infinity();
    return value > 0 ? infinity : -infinity;
  }
  return static_cast<float>(value);
}

}  // namespace vlx
