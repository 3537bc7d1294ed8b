#include "electronics/decibel_calc.h"

#include <cmath>
#include <limits>

namespace vlx {
namespace {

// log10 of a ratio, or NaN for a ratio whose logarithm does not exist.
double LogOfRatio(double numerator, double denominator) {
  const double ratio = numerator / denominator;
  if (!(ratio > 0)) return std::numeric_limits<double>::quiet_NaN();
  return std::log10(ratio);
}

}  // namespace

double DecibelsFromLevels(double reference_level, double measured_level) {
  return 20 * LogOfRatio(measured_level, reference_level);
}

double DecibelsFromPowers(double reference_power, double measured_power) {
  return 10 * LogOfRatio(measured_power, reference_power);
}

}  // namespace vlx
