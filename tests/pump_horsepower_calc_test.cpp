// The pump horsepower calculation on its own: duties through the mask they
// choose, and the limits of the entries.
#include "electrical/pump_horsepower_calc.h"

#include <gtest/gtest.h>

#include "numbers/number_format.h"
#include "numbers/number_parse.h"

namespace vlx {
namespace {

struct DutyCase {
  PumpDuty duty;
  const char* shown;
};

TEST(PumpHorsepowerCalc, ResultThroughTheMaskItChooses) {
  const DutyCase cases[] = {
      {{100, 50, 1, 0.5}, "Required Horsepower=      2.525"},
      {{350, 120, 1.84, 0.72}, "Required Horsepower=     27.104"},
      {{20, 10, 0.8, 0.1}, "Required Horsepower=      0.404"},
      {{100000, 1000, 1, 0.1}, "Required Horsepower= %252525.2525252525 "},
      // Up to a thousandth: six decimals.
      {{1, 1, 1, 1}, "Required Horsepower= .000253"},
      {{1, 1, 1.5, 0.5}, "Required Horsepower= .000758"},
      {{ParseNumber("3.96"), 1, 1, 1}, "Required Horsepower= .001000"},
  };
  for (const DutyCase& c : cases) {
    const double horsepower = RequiredPumpHorsepower(c.duty);
    EXPECT_EQ(FormatWithMask(PumpHorsepowerMask(horsepower), horsepower), c.shown)
        << c.duty.gallons_per_minute << " gpm";
  }
}

// The boundary of the two masks is a computed thousandth exactly.
TEST(PumpHorsepowerCalc, AThousandthTakesTheSixDecimalMask) {
  ASSERT_EQ(RequiredPumpHorsepower({ParseNumber("3.96"), 1, 1, 1}), 0.001);
  EXPECT_EQ(PumpHorsepowerMask(0.001), "Required Horsepower= .######");
  EXPECT_EQ(PumpHorsepowerMask(0.0010000001), "Required Horsepower= #####,.###");
}

TEST(PumpHorsepowerCalc, EntryLimits) {
  const struct {
    double efficiency;
    bool accepted;
  } limits[] = {{0.1, true}, {1, true}, {0.05, false}, {1.5, false}, {0, false}};
  for (const auto& limit : limits) {
    EXPECT_EQ(kPumpEfficiencyRule(limit.efficiency), limit.accepted) << limit.efficiency;
  }
  for (const EntryRule rule : {kPumpFlowRule, kPumpHeadRule, kSpecificGravityRule}) {
    EXPECT_TRUE(rule(0.5));
    EXPECT_FALSE(rule(0));
    EXPECT_FALSE(rule(-7));
  }
}

}  // namespace
}  // namespace vlx
