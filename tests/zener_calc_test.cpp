// The zener calculation on its own, without a screen.
#include "electronics/zener_calc.h"

#include <gtest/gtest.h>

#include <optional>

namespace vlx {
namespace {

struct DesignCase {
  const char* name;
  ZenerEntries entries;
  double series_ohms;
  double zener_watts;
  std::optional<float> no_load_watts;
};

TEST(ZenerDesign, RoundsResistanceToTenthsAndRatingsToHundredths) {
  const DesignCase cases[] = {
      {"worked example", {12, 15, 0.010, 0.050, 9.1}, 52.7, 0.93, 1.02f},
      {"no minimum load", {12, 15, 0, 0.050, 9.1}, 52.7, 1.02, std::nullopt},
      // 1.185 W in double precision, a little below it in single: 1.18.
      {"no-load rating in single precision", {9.8, 10, 0.1, 0.5, 2.1}, 14, 0.98, 1.18f},
      {"input below the zener voltage", {5, 15, 0.010, 0.050, 9.1}, -74.5, -0.81, -0.72f},
  };
  for (const DesignCase& c : cases) {
    const auto design = DesignZenerRegulator(c.entries);
    ASSERT_TRUE(design) << c.name;
    EXPECT_DOUBLE_EQ(design->series_ohms, c.series_ohms) << c.name;
    EXPECT_DOUBLE_EQ(design->zener_watts, c.zener_watts) << c.name;
    EXPECT_EQ(design->no_load_watts, c.no_load_watts) << c.name;
  }
}

TEST(ZenerDesign, RefusesEntriesThatWouldDivideByZero) {
  const struct {
    const char* name;
    ZenerEntries entries;
  } cases[] = {
      {"no maximum load", {12, 15, 0.010, 0, 9.1}},
      {"minimum input equal to the zener voltage", {9.1, 15, 0.010, 0.050, 9.1}},
      {"series resistance rounding to zero", {9.102, 15, 0.010, 0.050, 9.1}},
  };
  for (const auto& c : cases) EXPECT_FALSE(DesignZenerRegulator(c.entries)) << c.name;
}

TEST(ZenerDesign, ResistanceRoundingToZeroIsKeptWithoutMinimumLoad) {
  // The no-load rating, the only step dividing by the rounded value, is left out.
  const auto design = DesignZenerRegulator({9.102, 15, 0, 0.050, 9.1});
  ASSERT_TRUE(design);
  EXPECT_DOUBLE_EQ(design->series_ohms, 0);
  EXPECT_FALSE(design->no_load_watts);
}

}  // namespace
}  // namespace vlx
