/*
 * Checks the 555 timer formulas, the rounding of their results, their look in the screen masks and
 * the limits on entries. The monostable function takes its capacitance in microfarads, while
 * DesignAstable takes farads and a duty cycle as a fraction. Both give resistances in kilohms
 * rounded to hundredths.
 */
#include "electronics/timer555_calc.h"

#include <gtest/gtest.h>

#include "numbers/number_format.h"

#include "entry_rules.h"

namespace vlx {
namespace {

TEST(MonostableResistance, FollowsTheDelayLawRoundedToHundredths) {
  struct Case {
    double delay_seconds;
    double capacitance_uf;
    double resistance_k;
  };
  const Case cases[] = {
      {1, 10, 90.91},                          // 90.909...
      {0.001, 0.001, 909.09},                  // 909.0909...
      {11, 1000, 10},         {2, 3, 606.06},  // 606.0606...
      {1, 0.6, 1515.15},                       // 1515.1515...
      {1, 1.6, 568.18},                        // 568.1818...: rounds up
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(MonostableResistanceK(c.delay_seconds, c.capacitance_uf), c.resistance_k)
        << c.delay_seconds << " s, " << c.capacitance_uf << " uF";
  }
}

TEST(MonostableResistance, OneSecondAndTenMicrofaradsReadsInItsMask) {
  // The mask has three decimals but the value is already rounded to 90.91, so the last digit is a
  // filled-in 0, not the 9 of 90.909.
  EXPECT_EQ(FormatWithMask("R=########.###", MonostableResistanceK(1, 10)), "R=      90.910");
}

TEST(AstableDesign, ThousandHertzSixtyPercentTenthMicrofarad) {
  // RA + 2 RB = 1 / (C ln2 f) = 14.427 k. RB is 0.4 of that, 5.771, and RA is 0.2 of it, 2.885,
  // before rounding.
  const AstableDesign d = DesignAstable(1000, 0.6, 0.0000001);
  EXPECT_DOUBLE_EQ(d.ra_k, 2.89);
  EXPECT_DOUBLE_EQ(d.rb_k, 5.77);
  EXPECT_DOUBLE_EQ(d.duty_percent, 60);
  EXPECT_EQ(FormatWithMask("RA= ########.####", d.ra_k), "RA=        2.8900");
  EXPECT_EQ(FormatWithMask("RB= ########.####", d.rb_k), "RB=        5.7700");
  EXPECT_EQ(FormatWithMask("OUTPUT=      ######", d.frequency_hz), "OUTPUT=        1000");
  EXPECT_EQ(FormatWithMask("DUTY CYCLE=     ###", d.duty_percent), "DUTY CYCLE=      60");
}

// The tolerance is far below the 3e-6 Hz between the two products. It also rules out working back
// from the rounded resistors, which would give about 999.8 Hz.
TEST(AstableDesign, FrequencyComesBackThroughTheSinglePrecisionProduct) {
  // In double precision the product gives back 999.99999999999989 Hz; the
  // single-precision product gives 1000.0000030 Hz.
  EXPECT_NEAR(DesignAstable(1000, 0.6, 0.0000001).frequency_hz, 1000.0000030, 1e-7);
}

TEST(AstableDesign, DutyCycleAtAndAboveFullGivesZeroThenNegativeRb) {
  struct Case {
    double duty_fraction;
    double ra_k;
    double rb_k;
  };
  const Case cases[] = {
      {1.0, 14.43, 0},      // RA = 1 / (C ln2 f), RB nothing
      {1.5, 28.85, -7.21},  // RB below zero, kept as computed
      {0.75, 7.21, 3.61},
  };
  for (const Case& c : cases) {
    const AstableDesign d = DesignAstable(1000, c.duty_fraction, 0.0000001);
    EXPECT_DOUBLE_EQ(d.ra_k, c.ra_k) << c.duty_fraction;
    EXPECT_DOUBLE_EQ(d.rb_k, c.rb_k) << c.duty_fraction;
  }
  // The minus sign takes one of the eight places before the point, so the width stays the same.
  EXPECT_EQ(FormatWithMask("RB= ########.####", DesignAstable(1000, 1.5, 0.0000001).rb_k),
            "RB=       -7.2100");
}

// The design screens' limits, at and just beyond each edge.
TEST(TimerEntryRules, EachEntryIsTakenOnlyWithinItsLimits) {
  // The duty rule works in percent, unlike the fraction DesignAstable takes. At 50 percent RA
  // would come to 0, and that entry is refused.
  const testing::EntryRule cases[] = {
      {"delay .001", MonostableDelayAccepted, 0.001, true},
      {"delay .0009", MonostableDelayAccepted, 0.0009, false},
      {"monostable c .001", MonostableCapacitanceAccepted, 0.001, true},
      {"monostable c .0009", MonostableCapacitanceAccepted, 0.0009, false},
      {"frequency 200000", AstableFrequencyAccepted, 200000, true},
      {"frequency 200001", AstableFrequencyAccepted, 200001, false},
      {"frequency 0", AstableFrequencyAccepted, 0, false},
      {"frequency -5", AstableFrequencyAccepted, -5, false},
      {"duty 50.1", AstableDutyAccepted, 50.1, true},
      {"duty 50", AstableDutyAccepted, 50, false},
      {"astable c .001", AstableCapacitanceAccepted, 0.001, true},
      {"astable c .0009", AstableCapacitanceAccepted, 0.0009, false},
  };
  testing::ExpectEntryRules(cases);
}

}  // namespace
}  // namespace vlx
