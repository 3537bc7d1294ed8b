// The combination finder against an exhaustive search of every single part,
// pair and three of the same candidates, in every arrangement.
#include "commands/resistor_combination.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace vlx {
namespace {

// The least relative error, in percent, any parts of the candidates give
// in the arrangements listed.
double ExhaustiveLeast(const std::vector<double>& c, double target, int parts,
                       const std::vector<Arrangement>& arrangements) {
  // Starting at infinity lets the first offer replace it; with no candidates the result stays
  // infinite.
  double least = INFINITY;
  // Tries one ordered list of parts in each arrangement and keeps the smallest error. For a target
  // of 4300, a single 3900 gives 400 / 4300 * 100 = 9.30.
  const auto offer = [&](const std::vector<double>& p) {
    for (const Arrangement a : arrangements) {
      least = std::min(least, std::fabs(CombinedOhms(a, p) - target) / target * 100);
    }
  };
  // The nested loops take every ordered choice, repeats included, so a part may be paired with
  // itself. Order matters for the mixed arrangements of three, where swapping parts between the
  // series and parallel places changes the resistance. The work for three parts grows with the
  // cube of the number of candidates.
  for (const double a : c) {
    if (parts == 1) {
      offer({a});
      continue;
    }
    for (const double b : c) {
      if (parts == 2) {
        offer({a, b});
        continue;
      }
      for (const double d : c) offer({a, b, d});
    }
  }
  return least;
}

// The name also becomes part of the generated test's name, so it must be unique and made of
// letters and digits.
struct TargetCase {
  std::string name;
  ESeries series;
  double target;
  friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class CombinationTest : public ::testing::TestWithParam<TargetCase> {};

// Both searches use the same candidates, and their least errors are compared rather than their
// parts, because different parts can tie.
TEST_P(CombinationTest, EachKindIsAsGoodAsTheExhaustiveSearchAndAddsUp) {
  const TargetCase& t = GetParam();
  const std::vector<double> c = CombinationCandidates(t.series, t.target);
  const BestCombinations best = FindCombinations(t.series, t.target);
  const struct {
    const Combination& found;
    int parts;
    std::vector<Arrangement> arrangements;
  } kinds[] = {
      {best.single, 1, {Arrangement::Single}},
      {best.series, 2, {Arrangement::Series}},
      {best.parallel, 2, {Arrangement::Parallel}},
      {best.three,
       3,
       {Arrangement::SeriesOfThree, Arrangement::ParallelOfThree, Arrangement::ParallelThenSeries,
        Arrangement::SeriesThenParallel}},
  };
  for (const auto& kind : kinds) {
    const Combination& f = kind.found;
    SCOPED_TRACE(std::string(ArrangementName(f.arrangement)));
    // Asserted before the parts are combined, so that CombinedOhms is not handed a list of the
    // wrong length for its arrangement.
    ASSERT_EQ(f.parts.size(), static_cast<std::size_t>(kind.parts));
    for (const double part : f.parts) EXPECT_NE(std::find(c.begin(), c.end(), part), c.end());
    EXPECT_DOUBLE_EQ(f.ohms, CombinedOhms(f.arrangement, f.parts));
    // The finder's error keeps its sign, negative when the combination falls below the target; the
    // exhaustive figure has none, hence the absolute value in the next check.
    EXPECT_NEAR(f.error_percent, (f.ohms - t.target) / t.target * 100, 1e-9);
    EXPECT_NEAR(std::fabs(f.error_percent),
                ExhaustiveLeast(c, t.target, kind.parts, kind.arrangements), 1e-9);
  }
  // Three parts must do at least as well as two in series; the small allowance covers rounding.
  EXPECT_LE(std::fabs(best.three.error_percent), std::fabs(best.series.error_percent) + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(SmallSeries, CombinationTest,
                         ::testing::Values(TargetCase{"FourKThreeE12", ESeries::E12, 4300},
                                           TargetCase{"OneOhmE6", ESeries::E6, 1},
                                           TargetCase{"OddE6", ESeries::E6, 7777},
                                           TargetCase{"FractionE6", ESeries::E6, 0.123},
                                           TargetCase{"BetweenMembersE12", ESeries::E12, 123.4},
                                           TargetCase{"MegohmsE6", ESeries::E6, 2.5e6},
                                           TargetCase{"NearPiE6", ESeries::E6, 3.14159},
                                           TargetCase{"BelowADecadeE6", ESeries::E6, 999},
                                           TargetCase{"LeastTargetE6", ESeries::E6, 1e-3}),
                         [](const auto& info) { return info.param.name; });

TEST(Combination, AMemberIsItsOwnBestSingleAndTwoEqualPartsHalveInParallel) {
  const BestCombinations best = FindCombinations(ESeries::E24, 4700);
  EXPECT_EQ(best.single.parts, std::vector<double>{4700});
  EXPECT_EQ(best.single.error_percent, 0);
  // Two 4700 parts in parallel give 4700 * 4700 / 9400 = 2350, so the same candidate has to be
  // allowed twice.
  const BestCombinations half = FindCombinations(ESeries::E12, 2350);
  EXPECT_EQ(half.parallel.parts, (std::vector<double>{4700, 4700}));
  EXPECT_NEAR(half.parallel.error_percent, 0, 1e-12);
}

// 4.3k lies as far from 3.9k as from 4.7k; 3.3k and 1k make it exactly.
TEST(Combination, FourKThreeFromE12) {
  const BestCombinations best = FindCombinations(ESeries::E12, 4300);
  // Either neighbour is 400 off, or 9.302 percent. Only the sign differs between 3.9k and 4.7k, so
  // the magnitude is tested and either choice passes.
  EXPECT_NEAR(std::fabs(best.single.error_percent), 9.30, 0.005);
  // Vectors compare in order, so the larger part must come first.
  EXPECT_EQ(best.series.parts, (std::vector<double>{3300, 1000}));
  EXPECT_EQ(best.series.error_percent, 0);
}

}  // namespace
}  // namespace vlx
