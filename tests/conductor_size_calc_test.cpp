// The conductor size calculation on its own: each group's answer for a
// current, a size or the group's limit.
#include "electrical/conductor_size_calc.h"

#include <gtest/gtest.h>

#include "entry_rules.h"

namespace vlx {
namespace {

struct SizeCase {
  double amps;
  const char* thw;  // the size, or the limit message where there is none
  const char* tw;
};

TEST(ConductorSizeCalc, SizesAndLimitsOfBothGroups) {
  const SizeCase cases[] = {
      {0.5, "14", "14"},
      {15, "14", "14"},
      {15.01, "12", "12"},
      {50, "6", " 6"},
      {85, "4", " 2"},
      {170, "00", "0000"},
      {560, "1250", "2000"},
      {600, "1500", "560 Amps is Maximum in table"},
      {665, "2000", "560 Amps is Maximum in table"},
      {665.01, "665 Amps is Maximum in table", "560 Amps is Maximum in table"},
  };
  for (const SizeCase& c : cases) {
    const ConductorAnswer thw = ConductorFor(kThwGroup, c.amps);
    const ConductorAnswer tw = ConductorFor(kTwGroup, c.amps);
    EXPECT_EQ(thw.text, c.thw) << c.amps << " A";
    EXPECT_EQ(tw.text, c.tw) << c.amps << " A";
    EXPECT_EQ(thw.is_size, c.amps <= 665) << c.amps << " A";
    EXPECT_EQ(tw.is_size, c.amps <= 560) << c.amps << " A";
  }
}

TEST(ConductorSizeEntryRules, AmpsAboveZero) {
  const testing::EntryRule cases[] = {
      {"amps 0.01", kConductorAmpsRule.accepts, 0.01, true},
      {"amps 0", kConductorAmpsRule.accepts, 0, false},
      {"amps -5", kConductorAmpsRule.accepts, -5, false},
  };
  testing::ExpectEntryRules(cases);
}

}  // namespace
}  // namespace vlx
