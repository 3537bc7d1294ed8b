// The voltmeter multiplier calculation on its own, without a screen.
#include "electronics/voltmeter_multiplier_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

TEST(MultiplierFormula, SeriesResistanceForTheFullScaleVoltage) {
  struct Case {
    double volts, amps, meter_ohms, expected;
  };
  const Case cases[] = {
      {10, 0.001, 50, 9950},
      {10, 0.00005, 2000, 198000},
      {0.01, 0.001, 50, -40},
      {5, 0.002, 0, 2500},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(MultiplierResistance(c.volts, c.amps, c.meter_ohms), c.expected, 1e-6)
        << c.volts << " V, " << c.amps << " A";
  }
  // Computed as written, the first example lands a hair under 9950.
  EXPECT_LT(MultiplierResistance(10, 1.0 / 1000, 50), 9950);
  EXPECT_FALSE(std::isfinite(MultiplierResistance(10, 0, 50)));
}

}  // namespace
}  // namespace vlx
