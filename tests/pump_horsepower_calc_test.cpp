// The pump horsepower calculation on its own: duties through the mask they
// choose, and the limits of the entries.
#include "electrical/pump_horsepower_calc.h"

#include <gtest/gtest.h>

#include "entry_rules.h"
#include "numbers/number_format.h"
#include "numbers/number_parse.h"

namespace vlx {
namespace {

// The duty's numbers stand in the order the screen asks for them, with specific gravity third and
// efficiency last.
struct DutyCase {
  PumpDuty duty;
  const char* shown;
};

TEST(PumpHorsepowerCalc, ResultThroughTheMaskItChooses) {
  // The first duty gives 100 * 50 * 1 / (3960 * 0.5) = 2.525. The fourth gives 252525.25, too wide
  // for the mask's places before the point, so a percent sign and the unrounded number are
  // expected.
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
  // The comparison is exact on purpose: a result one rounding step above 0.001 would choose the
  // other mask. The assertion stops the test there, since the next line relies on this value.
  ASSERT_EQ(RequiredPumpHorsepower({ParseNumber("3.96"), 1, 1, 1}), 0.001);
  EXPECT_EQ(PumpHorsepowerMask(0.001), "Required Horsepower= .######");
  // Just above the boundary the three-decimal mask applies, even though the excess is too small to
  // show in it.
  EXPECT_EQ(PumpHorsepowerMask(0.0010000001), "Required Horsepower= #####,.###");
}

// Calls the rules without a screen. Efficiency includes both its ends, 0.1 and 1, while head and
// gravity refuse 0 itself.
TEST(PumpHorsepowerEntryRules, EfficiencyFromATenthToOneAndTheRestAboveZero) {
  const testing::EntryRule cases[] = {
      {"efficiency 0.1", kPumpEfficiencyRule.accepts, 0.1, true},
      {"efficiency 1", kPumpEfficiencyRule.accepts, 1, true},
      {"efficiency 0.05", kPumpEfficiencyRule.accepts, 0.05, false},
      {"efficiency 1.5", kPumpEfficiencyRule.accepts, 1.5, false},
      {"gpm 0.5", kPumpFlowRule.accepts, 0.5, true},
      {"gpm -10", kPumpFlowRule.accepts, -10, false},
      {"head 0", kPumpHeadRule.accepts, 0, false},
      {"gravity 1.84", kSpecificGravityRule.accepts, 1.84, true},
      {"gravity 0", kSpecificGravityRule.accepts, 0, false},
  };
  testing::ExpectEntryRules(cases);
}

}  // namespace
}  // namespace vlx
