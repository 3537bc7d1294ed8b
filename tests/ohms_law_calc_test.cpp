// The Ohm's law calculation on its own: the steps of each given pair, the
// answers they end with, and the entries it refuses.
#include "electronics/ohms_law_calc.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"

namespace vlx {
namespace {

// A name from the four values: "V12_I2_R0_P0".
std::string OhmsLawName(const OhmsLawValues& v) {
  return "V" + case_names::NumberName(v.volts) + "_I" + case_names::NumberName(v.amps) + "_R" +
         case_names::NumberName(v.ohms) + "_P" + case_names::NumberName(v.watts);
}

using Q = OhmsLawQuantity;

// A zero in given marks a quantity as not entered. The steps hold only quantity and mask, so these
// cases fix which formulas run and in what order, not the values they give.
struct SolveCase {
  OhmsLawValues given;
  std::vector<std::pair<Q, std::string_view>> steps;
  friend void PrintTo(const SolveCase& c, std::ostream* os) { *os << OhmsLawName(c.given); }
};

class SolveOhmsLawTest : public ::testing::TestWithParam<SolveCase> {};

// The steps are copied into pairs so that one comparison covers their number, order and masks. It
// runs after the solution is gone, so the mask texts must outlive it.
TEST_P(SolveOhmsLawTest, GivesEachPositiveResultInFormulaOrder) {
  OhmsLawValues v = GetParam().given;
  std::vector<std::pair<Q, std::string_view>> steps;
  for (const OhmsLawStep& p : SolveOhmsLaw(v).steps) steps.emplace_back(p.quantity, p.mask);
  EXPECT_EQ(steps, GetParam().steps);
}

// Volts has two masks: four decimals when found from ohms with amps or watts, three when found
// from amps and watts.
constexpr std::string_view kVolts4 = "Volts= ######.####";
constexpr std::string_view kVolts3 = "Volts= ######.###";
constexpr std::string_view kAmps = "Amps= #####.####";
constexpr std::string_view kOhms = "Ohms= #########.####";
constexpr std::string_view kWatts = "Watts= ######.####";

// When two values leave a quantity with several formulas, each formula adds its own step, so two
// given values can yield four steps.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SolveOhmsLawTest,
    ::testing::Values(SolveCase{{12, 2, 0, 0}, {{Q::Ohms, kOhms}, {Q::Watts, kWatts}}},
                      SolveCase{{10, 0, 5, 0}, {{Q::Amps, kAmps}, {Q::Watts, kWatts}}},
                      // With V and P given, ohms is found by all three formulas.
                      SolveCase{{10, 0, 0, 5},
                                {{Q::Amps, kAmps}, {Q::Ohms, kOhms}, {Q::Ohms, kOhms}, {Q::Ohms, kOhms}}},
                      SolveCase{{0, 2, 3, 0}, {{Q::Volts, kVolts4}, {Q::Watts, kWatts}}},
                      SolveCase{{0, 2, 0, 10}, {{Q::Volts, kVolts3}, {Q::Ohms, kOhms}}},
                      SolveCase{{0, 0, 100, 1},
                                {{Q::Volts, kVolts4}, {Q::Amps, kAmps}, {Q::Amps, kAmps}, {Q::Amps, kAmps}}}),
    [](const auto& info) { return OhmsLawName(info.param.given); });

// 5 W at 10 V gives 0.5 A first, then 10 / 0.5, 10 * 10 / 5 and 5 / (0.5 * 0.5) each give 20 ohms.
// The answers are indexed volts, amps, ohms, watts; a given quantity has an empty answer.
TEST(SolveOhmsLaw, TheLastStepOfEachQuantityIsItsAnswer) {
  OhmsLawValues v{10, 0, 0, 5};
  const OhmsLawSolution solution = SolveOhmsLaw(v);
  // Stops here on a wrong count, because the lines below index up to step 3.
  ASSERT_EQ(solution.steps.size(), 4u);
  EXPECT_DOUBLE_EQ(solution.steps[0].value, 0.5);
  for (int i = 1; i < 4; ++i) EXPECT_DOUBLE_EQ(solution.steps[i].value, 20) << i;
  EXPECT_FALSE(solution.answers[0]);  // volts and watts were given
  EXPECT_FALSE(solution.answers[3]);
  EXPECT_EQ(solution.answers[1], solution.steps[0]);
  EXPECT_EQ(solution.answers[2], solution.steps[3]);
}

struct UsableCase {
  OhmsLawValues entry;
  bool usable;
  friend void PrintTo(const UsableCase& c, std::ostream* os) { *os << OhmsLawName(c.entry); }
};

class OhmsLawCheckTest : public ::testing::TestWithParam<UsableCase> {};

TEST_P(OhmsLawCheckTest, OnlyExactlyTwoNonNegativeValuesPass) {
  EXPECT_EQ(OhmsLawEntryUsable(GetParam().entry), GetParam().usable);
}

// Zero counts as not entered, while any positive size counts: 0.001 with 1e9 passes. One negative
// value is enough to refuse a pair, as in 10 and -2.
INSTANTIATE_TEST_SUITE_P(
    Entries, OhmsLawCheckTest,
    ::testing::Values(UsableCase{{0, 0, 0, 0}, false}, UsableCase{{5, 0, 0, 0}, false},
                      UsableCase{{0, 0, 0, 5}, false}, UsableCase{{1, 2, 3, 0}, false},
                      UsableCase{{1, 2, 3, 4}, false}, UsableCase{{1, 2, 0, 0}, true},
                      UsableCase{{0, 0, 3, 4}, true}, UsableCase{{0.001, 0, 0, 1e9}, true},
                      // Negative entries are refused, also where the sums would pass.
                      UsableCase{{10, -2, 0, 0}, false}, UsableCase{{0, 1, 1, -0.5}, false},
                      UsableCase{{-3, 0, 0, 4}, false}),
    [](const auto& info) { return OhmsLawName(info.param.entry); });

}  // namespace
}  // namespace vlx
