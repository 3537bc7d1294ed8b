// The resonance calculation on its own, without a screen.
#include "electronics/resonance_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

TEST(ResonanceFormula, UsesTheFactor628) {
  EXPECT_NEAR(ResonantHz(0.1e-6, 100e-6), 50354.7, 0.05);
  EXPECT_NEAR(ResonantHz(1e-6, 1e-6), 159235.67, 0.005);
  EXPECT_DOUBLE_EQ(ResonantHz(1, 1), 1 / 6.28);
}

TEST(ResonanceFormula, NoValueForAZeroOrNegativeProduct) {
  for (auto [c, l] :
       {std::pair{0.0, 1.0}, {1.0, 0.0}, {-1.0, 1.0}, {1.0, -1.0}, {1e-200, 1e-200}}) {
    EXPECT_TRUE(std::isnan(ResonantHz(c, l))) << c << " " << l;
  }
  EXPECT_GT(ResonantHz(-1, -1), 0);  // the product of two negatives has a root
}

}  // namespace
}  // namespace vlx
