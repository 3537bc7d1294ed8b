// A resistance made of one, two or three standard parts: the best single
// part, the best pair in series and in parallel, and the best three in any
// series-parallel arrangement.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "commands/standard_values.h"

namespace vlx {

// How the parts are joined; for three, the first two are joined first:
// (a || b) + c, (a + b) || c.
enum class Arrangement {
  Single,
  Series,
  Parallel,
  SeriesOfThree,
  ParallelOfThree,
  ParallelThenSeries,
  SeriesThenParallel,
};

std::string_view ArrangementName(Arrangement arrangement);

struct Combination {
  Arrangement arrangement;
  std::vector<double> parts;  // ohms
  double ohms;
  double error_percent;  // (ohms - target) / target
};

// The resistance the parts give, joined as arranged.
double CombinedOhms(Arrangement arrangement, std::span<const double> parts);

struct BestCombinations {
  Combination single;
  Combination series;
  Combination parallel;
  Combination three;
};

// The series members the search takes parts from: three decades either
// side of the target, enough for any part that moves the result by more
// than a thousandth.
std::vector<double> CombinationCandidates(ESeries series, double target_ohms);

// The best of each kind, nearest the target by relative error; target_ohms
// must be positive, and far enough inside the double range that parts
// three decades either side of it and their sums stay finite.
BestCombinations FindCombinations(ESeries series, double target_ohms);

}  // namespace vlx
