// The coil calculation on its own, without a screen.
#include "electronics/coil_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

TEST(CoilFormulas, InductanceAndTurnsAreInverse) {
  EXPECT_NEAR(CoilInductanceOf(0.5, 1, 20), 100.0 / 14.5, 1e-12);
  EXPECT_NEAR(CoilTurnsFor(CoilInductanceOf(1, 2, 50), 1, 2), 50, 1e-12);
  EXPECT_FALSE(std::isfinite(CoilInductanceOf(0, 0, 20)));
  EXPECT_FALSE(std::isfinite(CoilTurnsFor(6.8, 0, 1)));
  EXPECT_FALSE(std::isfinite(CoilTurnsFor(-1, 0.5, 1)));
}

}  // namespace
}  // namespace vlx
