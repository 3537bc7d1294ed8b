// The true power calculation on its own: realistic loads through the
// screen's masks, and the entries that end in "Entry Error".
#include "electrical/true_power_calc.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "entry_rules.h"
#include "numbers/number_format.h"

namespace vlx {
namespace {

struct LoadCase {
  const char* name;
  LoadEntries load;
  const char* apparent;  // the three result lines as the masks write them
  const char* true_power;
  const char* percent;
};

TEST(TruePowerCalc, ResultsThroughTheirMasks) {
  const LoadCase cases[] = {
      {"power factor known", {120, 10, 0.8, 0}, "Apparent Power=   1,200.000",
       "True Power=     960.000", "Power Factor =    80.00"},
      {"resistance known", {120, 10, 0, 10}, "Apparent Power=   1,200.000",
       "True Power=   1,000.000", "Power Factor =    83.33"},
      {"lowest power factor", {240, 3.3, 0.1, 0}, "Apparent Power=     792.000",
       "True Power=      79.200", "Power Factor =    10.00"},
      {"power factor above one", {120, 10, 1.5, 0}, "Apparent Power=   1,200.000",
       "True Power=   1,800.000", "Power Factor =   150.00"},
      {"resistance above the load", {120, 10, 0, 20}, "Apparent Power=   1,200.000",
       "True Power=   2,000.000", "Power Factor =   166.67"},
      {"small load", {1.5, 0.02, 0, 4.7}, "Apparent Power=       0.030",
       "True Power=       0.002", "Power Factor =     6.27"},
      {"wider than the masks", {1e6, 5000, 0.9, 0}, "Apparent Power= %5000000000 ",
       "True Power= %4500000000 ", "Power Factor =    90.00"},
  };
  for (const LoadCase& c : cases) {
    const std::optional<PowerOfLoad> power = PowerOfLoadFrom(c.load);
    ASSERT_TRUE(power) << c.name;
    EXPECT_EQ(FormatWithMask(kApparentPowerMask, power->apparent_power), c.apparent) << c.name;
    EXPECT_EQ(FormatWithMask(kTruePowerMask, power->true_power), c.true_power) << c.name;
    EXPECT_EQ(FormatWithMask(kPowerFactorPercentMask, power->power_factor_percent), c.percent)
        << c.name;
  }
}

// A power factor below 0.1 is refused unless a positive resistance stands
// in for it; the screen asks for the resistance only after a 0.
TEST(TruePowerCalc, NoPowerFactorOfATenthAndNoResistanceIsRefused) {
  const LoadEntries refused[] = {
      {120, 10, 0.05, 0}, {120, 10, -0.5, 0}, {120, 10, 0.0999, 0},
      {120, 10, 0, 0},    {120, 10, 0, -4},
  };
  for (const LoadEntries& load : refused) {
    EXPECT_EQ(PowerOfLoadFrom(load), std::nullopt)
        << load.power_factor << " with " << load.resistance << " ohms";
  }
  EXPECT_NE(PowerOfLoadFrom({120, 10, 0.1, 0}), std::nullopt);
}

TEST(TruePowerEntryRules, VoltsAndAmpsAboveZero) {
  const testing::EntryRule cases[] = {
      {"volts 480", kLoadVoltsRule.accepts, 480, true},
      {"volts 1e-9", kLoadVoltsRule.accepts, 1e-9, true},
      {"volts 0", kLoadVoltsRule.accepts, 0, false},
      {"amps 10", kLoadAmpsRule.accepts, 10, true},
      {"amps 0", kLoadAmpsRule.accepts, 0, false},
      {"amps -1", kLoadAmpsRule.accepts, -1, false},
  };
  testing::ExpectEntryRules(cases);
}

}  // namespace
}  // namespace vlx
