#include "commands/standard_values.h"

#include <gtest/gtest.h>

#include <limits>
#include <filesystem>
#include <ostream>
#include <string>

#include "golden_compare.h"
#include "golden_files.h"

namespace vlx {
namespace {

struct NearestCase {
  std::string name;
  ESeries series;
  double ohms;
  double standard;
  // Relative to the resistance asked for and negative when the standard value is lower: 5000 to
  // 4700 is -300 / 5000 = -6 percent.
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
                      NearestCase{"NearTheLargestDouble", ESeries::E96, 1.75e308, 1.74e308, -0.57},
                      NearestCase{"E48SkipsE96Members", ESeries::E48, 2800, 2740, -2.14},
                      // 9.20 is the series' member, not the 9.19 of the progression.
                      NearestCase{"E192IrregularMember", ESeries::E192, 9180, 9200, 0.22},
                      NearestCase{"E192IntoTheNextDecade", ESeries::E192, 99.5, 100, 0.50}),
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

constexpr ESeries kEverySeries[] = {ESeries::E12, ESeries::E24, ESeries::E48, ESeries::E96,
                                    ESeries::E192};

// "E24: 24 members", then the members as d.dd, twelve to a line.
std::string SeriesText(ESeries series) {
  const auto members = SeriesDecade(series);
  std::string text = std::string(SeriesName(series)) + ": " + std::to_string(members.size()) +
                     " members\n";
  for (std::size_t i = 0; i < members.size(); ++i) {
    const int m = members[i];
    text += (i % 12 == 0 ? "" : " ") + std::to_string(m / 100) + "." +
            std::to_string(m / 10 % 10) + std::to_string(m % 10);
    if (i % 12 == 11 || i + 1 == members.size()) text += "\n";
  }
  return text;
}

// Every member of every series, compared with the reviewed table.
TEST(StandardSeries, EverySeriesMatchesItsReviewedFile) {
  std::string text;
  for (const ESeries series : kEverySeries) text += (text.empty() ? "" : "\n") + SeriesText(series);
  testing::CheckGolden(std::filesystem::path(VLX_GOLDEN_DIR) / "standard-series.txt", text,
                       &testing::DescribeScreenDifferences);
}

// Each series holds its name's count of members, rising through one decade,
// and every other member of E24, E96 and E192 makes up the series below.
TEST(StandardSeries, EachSeriesRisesThroughOneDecadeAndHoldsTheSeriesBelow) {
  const std::size_t counts[] = {12, 24, 48, 96, 192};
  for (std::size_t k = 0; k < std::size(kEverySeries); ++k) {
    const auto members = SeriesDecade(kEverySeries[k]);
    ASSERT_EQ(members.size(), counts[k]) << SeriesName(kEverySeries[k]);
    EXPECT_EQ(members.front(), 100);
    for (std::size_t i = 1; i < members.size(); ++i) {
      EXPECT_LT(members[i - 1], members[i]) << SeriesName(kEverySeries[k]) << " " << i;
    }
    EXPECT_LT(members.back(), 1000);
    if (k == 0 || k == 2) continue;  // E48 is not every other E24
    const auto below = SeriesDecade(kEverySeries[k - 1]);
    for (std::size_t i = 0; i < below.size(); ++i) {
      EXPECT_EQ(members[2 * i], below[i]) << SeriesName(kEverySeries[k]) << " " << 2 * i;
    }
  }
}

}  // namespace
}  // namespace vlx
