#include "electronics/resonance_calc.h"

#include <cmath>
#include <limits>

namespace vlx {
namespace {

// The rounded two pi the calculation has always used.
constexpr double kRoundedTwoPi = 6.28;
// Microfarads and microhenries in a farad and a henry.
constexpr double kMicrosInAUnit = 1000000;

}  // namespace

double ResonantHz(double capacitance_farads, double inductance_henries) {
  const double product = capacitance_farads * inductance_henries;
  if (!(product > 0)) return std::numeric_limits<double>::quiet_NaN();
  return 1 / (std::sqrt(product) * kRoundedTwoPi);
}

double ResonantHzFromEntries(double capacitance_uf, double inductance_uh) {
  return ResonantHz(capacitance_uf / kMicrosInAUnit, inductance_uh / kMicrosInAUnit);
}

}  // namespace vlx
