// The decibel calculation on its own, without a screen.
#include "electronics/decibel_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

// The reference comes first: levels give 20 log10(measured / reference), so 0.5 against 1 is 20 x
// -0.30103 = -6.0206, and powers give 10 log10 of the ratio.
TEST(DecibelFormulas, TwentyLogForLevelsTenLogForPowers) {
  EXPECT_DOUBLE_EQ(DecibelsFromLevels(1, 10), 20);
  EXPECT_NEAR(DecibelsFromLevels(1, 0.5), -6.0206, 1e-4);
  EXPECT_DOUBLE_EQ(DecibelsFromLevels(0.775, 0.775), 0);
  EXPECT_NEAR(DecibelsFromPowers(1, 2), 3.0103, 1e-4);
  EXPECT_NEAR(DecibelsFromPowers(1, 0.001), -30, 1e-12);
}

TEST(DecibelFormulas, NoValueForAMeasuredValueOfZeroOrLess) {
  // log10 of zero would be minus infinity, yet the result must be NaN here too, for zero of either
  // sign.
  for (double measured : {0.0, -0.0, -2.0}) {
    EXPECT_TRUE(std::isnan(DecibelsFromLevels(1, measured))) << measured;
    EXPECT_TRUE(std::isnan(DecibelsFromPowers(1, measured))) << measured;
  }
}

TEST(DecibelEntryRules, TheReferenceMustBeAboveZero) {
  EXPECT_TRUE(DecibelReferenceAccepted(0.775));
  EXPECT_TRUE(DecibelReferenceAccepted(1e-9));
  EXPECT_FALSE(DecibelReferenceAccepted(0));
  EXPECT_FALSE(DecibelReferenceAccepted(-1));
}

}  // namespace
}  // namespace vlx
