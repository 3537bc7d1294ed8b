// The voltage divider calculation on its own, without a screen.
#include "electronics/voltage_divider_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

TEST(DividerFormulas, BleederIsATenthOfTheLoad) {
  const DividerResistors r = SizeDivider(12, 5, 0.1);
  EXPECT_NEAR(r.upper_ohms, 7 / 0.11, 1e-9);
  EXPECT_NEAR(r.lower_ohms, 500, 1e-9);
  const DividerResistors none = SizeDivider(12, 5, 0);
  EXPECT_FALSE(std::isfinite(none.upper_ohms));
  EXPECT_FALSE(std::isfinite(none.lower_ohms));
}

}  // namespace
}  // namespace vlx
