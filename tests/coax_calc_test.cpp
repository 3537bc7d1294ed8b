// The coax calculation on its own, without a screen.
#include "electronics/coax_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

TEST(CoaxImpedance, HeldInSinglePrecision) {
  // 36.554999997 in double precision, shown as 36.55; the float nearest to
  // it lies just above 36.555 and is shown as 36.56.
  EXPECT_EQ(CoaxImpedance(1, 4.6, 6.26), 36.555f);
}

TEST(CoaxEntryRules, TheInnerConductorMayNotBeLargerThanTheOuter) {
  EXPECT_TRUE(CoaxDiametersAccepted(1, 3.5));
  EXPECT_TRUE(CoaxDiametersAccepted(2, 2));
  EXPECT_FALSE(CoaxDiametersAccepted(3.5, 1));
}

}  // namespace
}  // namespace vlx
