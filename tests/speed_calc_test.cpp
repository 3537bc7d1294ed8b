// The five speed calculations on their own: the answers through their
// masks, and the tests each entry is held to.
#include "electrical/speed_calc.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/number_format.h"

namespace vlx {
namespace {

// Speed, frequency and poles are tied by RPM = 120 * Hz / poles: 120 * 60 / 4 gives 1800, and 120
// * 60 / 1750 gives 4.114 poles. Slip is the shortfall as a percentage of the synchronous speed:
// 50 / 1800 is 2.778 percent.
TEST(SpeedCalc, WorkedExamples) {
  EXPECT_DOUBLE_EQ(RpmFromFrequency(4, 60), 1800);
  EXPECT_DOUBLE_EQ(RpmFromFrequency(1, 60), 7200);
  EXPECT_DOUBLE_EQ(FrequencyFromRpm(4, 1800), 60);
  EXPECT_NEAR(PolesForSpeed(60, 1750), 4.114, 0.001);
  EXPECT_NEAR(SlipFromSpeeds(1800, 1750), 2.778, 0.001);
  EXPECT_DOUBLE_EQ(FullLoadFromSlip(1800, 5), 1710);
  EXPECT_DOUBLE_EQ(FullLoadFromSlip(1800, 100), 0);
}

struct AnswerCase {
  SpeedChoice choice;
  double first;
  double second;
  const char* shown;  // the answer line: mask, then the unit after it
};

// The answer line as the screen writes it.
std::string Shown(const SpeedCalculation& calculation, double first, double second) {
  // The answer goes into the mask unrounded, so rounding to whole numbers is the mask's work: 8
  // poles at 3333 RPM give 222.2 Hz, shown as 222.
  return FormatWithMask(calculation.mask, calculation.answer(first, second)) +
         std::string(calculation.unit);
}

TEST(SpeedCalc, AnswersThroughTheirMasks) {
  const AnswerCase cases[] = {
      {kRpmChoice, 4, 60, "ANSWER  RPM=     1,800"},
      {kRpmChoice, 1, 60, "ANSWER  RPM=     7,200"},
      {kRpmChoice, 6, 50.5, "ANSWER  RPM=     1,010"},
      {kFrequencyChoice, 4, 1800, "ANSWER  Frequency =        60 Hz"},
      {kFrequencyChoice, 8, 3333, "ANSWER  Frequency =       222 Hz"},
      // 4.11 poles: the mask alone rounds.
      {kPolesChoice, 60, 1750, "ANSWER  poles required =   4"},
      {kPolesChoice, 50, 100, "ANSWER  poles required =  60"},
      {kSlipChoice, 1800, 1750, "ANSWER  Slip =   3 Percent"},
      {kSlipChoice, 1800, 1800, "ANSWER  Slip =   0 Percent"},
      {kFullLoadChoice, 1800, 1, "Full load RPM=     1,782"},
      {kFullLoadChoice, 3600, 3.5, "Full load RPM=     3,474"},
      {kFullLoadChoice, 1800, 100, "Full load RPM=         0"},
  };
  for (const AnswerCase& c : cases) {
    const SpeedCalculation& calculation = kSpeedCalculations[c.choice];
    // The second argument is the entry made before; the first entry has none, so 0 is passed. The
    // slip test needs it, as the full load speed may equal the synchronous speed but not exceed
    // it.
    ASSERT_TRUE(calculation.first(c.first, 0)) << c.shown;
    ASSERT_TRUE(calculation.second(c.second, c.first)) << c.shown;
    EXPECT_EQ(Shown(calculation, c.first, c.second), c.shown);
  }
}

struct RefusalCase {
  SpeedChoice choice;
  double first;
  double second;  // tested only when the first is taken
  bool first_taken;
};

// Several cases sit just beyond values taken above: 0.5 and 101 percent against 1 and 100, and a
// full load speed of 1801 against 1800.
TEST(SpeedCalc, EntriesOutsideTheirTestsAreRefused) {
  const RefusalCase cases[] = {
      {kRpmChoice, 0, 60, false},          {kRpmChoice, 0.5, 60, false},
      {kRpmChoice, 4, 0.99, true},         {kFrequencyChoice, -4, 1800, false},
      {kFrequencyChoice, 4, 0, true},      {kPolesChoice, 0.5, 1750, false},
      {kPolesChoice, 60, -1750, true},     {kSlipChoice, 0, 1750, false},
      {kSlipChoice, 1800, 1801, true},     {kSlipChoice, 1800, 0, true},
      {kSlipChoice, 1800, -5, true},       {kFullLoadChoice, -1800, 5, false},
      {kFullLoadChoice, 1800, 0.5, true},  {kFullLoadChoice, 1800, 101, true},
  };
  for (const RefusalCase& c : cases) {
    const SpeedCalculation& calculation = kSpeedCalculations[c.choice];
    EXPECT_EQ(calculation.first(c.first, 0), c.first_taken) << c.choice << ": " << c.first;
    // With the first entry refused, the second is never tried, so the 60 beside a refused 0 is
    // only filler.
    if (c.first_taken) {
      EXPECT_FALSE(calculation.second(c.second, c.first)) << c.choice << ": " << c.second;
    }
  }
}

}  // namespace
}  // namespace vlx
