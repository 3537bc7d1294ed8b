// The ammeter shunt calculation on its own, without a screen.
#include "electronics/ammeter_shunt_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

// Each case sets one full scale and one new range in a fresh ShuntCurrents, indexed by unit, so
// the two slots filled decide which pairing is tested.
TEST(ShuntFormula, UnitPairingsOfTheMeterAndTheNewRange) {
  struct Case {
    MeterUnit meter;
    double full_scale;
    MeterUnit range_unit;
    double new_range;
    double meter_ohms;
    double shunt;
  };
  // The expected shunt is the meter's voltage over the current left for the shunt. For 50 µA, 2000
  // ohms and 1 mA that is 0.1 V over 0.001 - 0.00005 = 0.00095 A, about 105.26 ohms.
  const Case cases[] = {
      {MeterUnit::Amps, 1, MeterUnit::Amps, 10, 0.1, 0.1 / 9},
      {MeterUnit::Microamps, 50, MeterUnit::Milliamps, 1, 2000, 0.1 / 0.00095},
      {MeterUnit::Microamps, 50, MeterUnit::Microamps, 100, 2000, 2000},
      {MeterUnit::Microamps, 50, MeterUnit::Amps, 1, 2000, 0.1 / 0.99995},
      {MeterUnit::Milliamps, 1, MeterUnit::Milliamps, 100, 50, 0.05 / 0.099},
      {MeterUnit::Milliamps, 1, MeterUnit::Amps, 1, 50, 0.05 / 0.999},
      {MeterUnit::Milliamps, 1, MeterUnit::Amps, 0.0005, 50, -100},
      // A value of zero or less leaves no pairing: no shunt.
      {MeterUnit::Amps, 0, MeterUnit::Amps, 10, 0.1, 0},
      {MeterUnit::Milliamps, 1, MeterUnit::Milliamps, 0, 50, 0},
      {MeterUnit::Milliamps, -1, MeterUnit::Milliamps, 5, 50, 0},
  };
  for (const Case& c : cases) {
    ShuntCurrents currents;
    currents.full_scale[static_cast<int>(c.meter)] = c.full_scale;
    currents.new_range[static_cast<int>(c.range_unit)] = c.new_range;
    EXPECT_NEAR(ShuntFor(currents, c.meter_ohms), c.shunt, 1e-12)
        << c.full_scale << " to " << c.new_range;
  }
}

// With both currents equal the divisor is zero. The second check also needs 1000 mA to convert to
// exactly 1 A, since the least difference would give a huge but finite shunt.
TEST(ShuntFormula, RangeEqualToTheFullScaleHasNoFiniteShunt) {
  EXPECT_FALSE(std::isfinite(ShuntResistance(1, 1, 0.1)));
  EXPECT_FALSE(std::isfinite(ShuntResistance(InAmps(1000, MeterUnit::Milliamps), 1, 0.1)));
}

// Equality is accepted at entry even though it has no finite shunt.
TEST(ShuntEntryRules, TheNewRangeIsNotBelowTheFullScale) {
  EXPECT_TRUE(NewRangeAccepted(10, 1));
  EXPECT_TRUE(NewRangeAccepted(1, 1));
  EXPECT_FALSE(NewRangeAccepted(0.5, 1));
}

}  // namespace
}  // namespace vlx
