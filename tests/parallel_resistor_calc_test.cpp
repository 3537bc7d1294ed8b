// The parallel resistor calculation on its own, without a screen.
#include "electronics/parallel_resistor_calc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

TEST(ParallelFormula, RunningTotal) {
  EXPECT_DOUBLE_EQ(AddParallel(100, 100), 50);
  EXPECT_DOUBLE_EQ(AddParallel(50, 50), 25);
  EXPECT_DOUBLE_EQ(AddParallel(1000, 1000), 500);
  EXPECT_NEAR(AddParallel(500, 1000), 333.3333333, 1e-6);
}

TEST(ParallelEntryRules, ZeroOrLessEndsTheList) {
  EXPECT_TRUE(ParallelEntryEndsList(0));
  EXPECT_TRUE(ParallelEntryEndsList(-10));
  EXPECT_FALSE(ParallelEntryEndsList(0.001));
  EXPECT_FALSE(ParallelEntryEndsList(1e6));
}

}  // namespace
}  // namespace vlx
