// The single- and three-phase calculations on their own: loads and motors
// through each system's masks, and the ratio limits.
#include "electrical/phase_power_calc.h"

#include <gtest/gtest.h>

#include "entry_rules.h"
#include "numbers/number_format.h"

namespace vlx {
namespace {

// The load is given as volts, amps and power factor. The expected texts include the label and
// padding, so they pin the masks as well as the arithmetic.
struct WattsCase {
  LoadOnSupply load;
  const PhaseSystem* system;
  const char* watts;  // the two result lines as the masks write them
  const char* kilowatts;
};

// Three-phase power uses 1.732, not the full square root of 3: 13800 * 90000 * 1.732 is exactly
// 2151144000. A more precise root would change that row, whose overflow form shows every digit.
TEST(PhasePowerCalc, WattsAndKilowattsThroughTheirMasks) {
  const WattsCase cases[] = {
      {{120, 10, 1}, &kSinglePhase, "Single Phase Watts=      1,200",
       "Single Phase Kilowatts=       1.200"},
      // 2078.4 W: the whole-number mask rounds it.
      {{120, 10, 1}, &kThreePhase, "Three Phase Watts=      2,078",
       "Three Phase Kilowatts=       2.078"},
      {{480, 25, 0.85}, &kSinglePhase, "Single Phase Watts=     10,200",
       "Single Phase Kilowatts=      10.200"},
      {{480, 25, 0.85}, &kThreePhase, "Three Phase Watts=     17,666",
       "Three Phase Kilowatts=      17.666"},
      {{208, 0.5, 0.1}, &kThreePhase, "Three Phase Watts=         18",
       "Three Phase Kilowatts=       0.018"},
      {{13800, 90000, 1}, &kThreePhase, "Three Phase Watts= %2151144000 ",
       "Three Phase Kilowatts= %2151144 "},
  };
  // Each load goes through the system's own factor and masks. For 480 V, 25 A and 0.85 that is
  // 10,200 W on single phase, and times 1.732 it is 17,666.4 W, shown as 17,666.
  for (const WattsCase& c : cases) {
    const PhaseWatts watts = WattsOf(*c.system, c.load);
    EXPECT_EQ(FormatWithMask(c.system->watts_mask, watts.watts), c.watts);
    EXPECT_EQ(FormatWithMask(c.system->kilowatts_mask, watts.kilowatts), c.kilowatts);
  }
}

// The motor is given as horsepower, volts and the two ratios, power factor and efficiency.
struct AmpsCase {
  MotorOnSupply motor;
  const PhaseSystem* system;
  const char* amps;
};

// One horsepower counts as 746 W: 746 / 230 = 3.243 A on single phase, and divided by 1.732 it is
// 1.873 A. In the last row 373000 is divided by about 0.01. The overflow form does not round to
// the mask, so the floating-point remainder shows, and regrouping the multiplications may alter
// those digits.
TEST(PhasePowerCalc, LineCurrentThroughItsMask) {
  const AmpsCase cases[] = {
      {{1, 230, 1, 1}, &kSinglePhase, "Single Phase Amps=      3.243"},
      {{1, 230, 1, 1}, &kThreePhase, "Three Phase Amps=      1.873"},
      {{10, 460, 0.8, 0.9}, &kSinglePhase, "Single Phase Amps=     22.524"},
      {{10, 460, 0.8, 0.9}, &kThreePhase, "Three Phase Amps=     13.005"},
      {{0.333, 115, 0.7, 0.6}, &kSinglePhase, "Single Phase Amps=      5.143"},
      {{75, 460, 0.88, 0.93}, &kThreePhase, "Three Phase Amps=     85.808"},
      // The smallest divisor the limits allow.
      {{500, 1, 0.1, 0.1}, &kSinglePhase, "Single Phase Amps= %37299999.99999999 "},
  };
  for (const AmpsCase& c : cases) {
    EXPECT_EQ(FormatWithMask(c.system->amps_mask, LineAmpsOf(*c.system, c.motor)), c.amps);
  }
}

// A power factor or an efficiency from 0.1 to 1; volts, amps and horsepower above 0.
TEST(PhasePowerEntryRules, RatiosFromATenthToOneAndTheRestAboveZero) {
  // Both ratio limits are themselves accepted, with 0.09 and 1.01 just outside. Line current
  // divides by volts and both ratios, so these rules also keep a zero out of the divisor.
  const testing::EntryRule cases[] = {
      {"ratio 0.1", kPhaseRatioRule.accepts, 0.1, true},
      {"ratio 1", kPhaseRatioRule.accepts, 1, true},
      {"ratio 0.09", kPhaseRatioRule.accepts, 0.09, false},
      {"ratio 1.01", kPhaseRatioRule.accepts, 1.01, false},
      {"ratio 0", kPhaseRatioRule.accepts, 0, false},
      {"volts 0.001", kSupplyVoltsRule.accepts, 0.001, true},
      {"volts 0", kSupplyVoltsRule.accepts, 0, false},
      {"amps 0.5", kLoadCurrentRule.accepts, 0.5, true},
      {"amps -55", kLoadCurrentRule.accepts, -55, false},
      {"horsepower 0.333", kMotorHorsepowerRule.accepts, 0.333, true},
      {"horsepower 0", kMotorHorsepowerRule.accepts, 0, false},
  };
  testing::ExpectEntryRules(cases);
}

}  // namespace
}  // namespace vlx
