#include "commands/standard_values.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace vlx {
namespace {

struct NearestCase {
  std::string name;
  ESeries series;
  double ohms;
  double standard;
  double error_percent;
  friend void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.name; }
};

class NearestStandardValueTest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestStandardValueTest, IsNearestByRatioWithItsError) {
  const NearestCase& c = GetParam();
  const auto nearest = NearestStandardValue(c.series, c.ohms);
  ASSERT_TRUE(nearest);
  EXPECT_DOUBLE_EQ(nearest->ohms, c.standard);
  EXPECT_NEAR(nearest->error_percent, c.error_percent, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Series, NearestStandardValueTest,
    ::testing::Values(NearestCase{"MemberItself", ESeries::E12, 4700, 4700, 0},
                      NearestCase{"RoundsDown", ESeries::E12, 5000, 4700, -6},
                      // 10.96 is nearer 10 by difference, nearer 12 by ratio.
                      NearestCase{"ByRatioNotDifference", ESeries::E12, 10.96, 12, 9.49},
                      NearestCase{"IntoTheNextDecade", ESeries::E12, 96, 100, 4.17},
                      NearestCase{"E96IntoTheNextDecade", ESeries::E96, 9900, 10000, 1.01},
                      NearestCase{"E24BetweenE12", ESeries::E24, 52.7, 51, -3.23},
                      NearestCase{"E96Kilohms", ESeries::E96, 2890, 2870, -0.69},
                      NearestCase{"E24Fractional", ESeries::E24, 0.47, 0.47, 0},
                      NearestCase{"E12Megohms", ESeries::E12, 1.5e6, 1.5e6, 0},
                      NearestCase{"E24TopOfDecade", ESeries::E24, 950, 910, -4.21},
                      NearestCase{"E96Milliohms", ESeries::E96, 0.0111, 0.0110, -0.90},
                      NearestCase{"SmallestDecade", ESeries::E12, 4.7e-306, 4.7e-306, 0},
                      NearestCase{"LargestDecade", ESeries::E24, 1.6e308, 1.6e308, 0},
                      NearestCase{"NearTheLargestDouble", ESeries::E96, 1.75e308, 1.74e308, -0.57}),
    [](const auto& info) { return info.param.name; });

// Never 0 and never infinite: where a series value cannot be a double, or
// the value itself is none to round, there is no nearest value at all.
TEST(NearestStandardValue, IsNothingWhereTheSeriesHasNoMeaning) {
  const double cases[] = {0,
                          -4700,
                          std::numeric_limits<double>::denorm_min(),
                          1e-320,
                          std::numeric_limits<double>::min(),
                          9.9e-307,
                          std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (const double ohms : cases) {
    for (const ESeries series : kESeries) {
      EXPECT_FALSE(NearestStandardValue(series, ohms)) << ohms << " " << SeriesName(series);
    }
  }
  // 1.8e308 would be past the largest double; 1.78e308 of E96 is not.
  EXPECT_FALSE(NearestStandardValue(ESeries::E12, std::numeric_limits<double>::max()));
  EXPECT_DOUBLE_EQ(NearestStandardValue(ESeries::E96, std::numeric_limits<double>::max())->ohms,
                   1.78e308);
}

}  // namespace
}  // namespace vlx
