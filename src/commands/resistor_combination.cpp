#include "commands/resistor_combination.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "commands/power_of_ten.h"

namespace vlx {
namespace {

constexpr int kDecadesEitherSide = 3;

double Parallel(double a, double b) { return a * b / (a + b); }

// Keeps the combination nearer the target; the first found wins a tie.
class Best {
 public:
  Best(Arrangement arrangement, double target) : target_(target) {
    best_ = {arrangement, {}, 0, 0};
  }
  void Offer(std::span<const double> parts) {
    const double ohms = CombinedOhms(best_.arrangement, parts);
    const double error = std::fabs(ohms - target_);
    // Parts at the ends of the double range can overflow; they are never the best.
    if (!std::isfinite(error) || (!best_.parts.empty() && !(error < error_))) return;
    error_ = error;
    best_.parts.assign(parts.begin(), parts.end());
    best_.ohms = ohms;
    best_.error_percent = (ohms - target_) / target_ * 100;
  }
  bool Beats(const Best& other) const {
    return !best_.parts.empty() && (other.best_.parts.empty() || error_ < other.error_);
  }
  const Combination& Found() const { return best_; }

 private:
  double target_;
  double error_ = 0;
  Combination best_;
};

// Where the last part joins: in series its least value comes nearest a
// target the others already pass, in parallel its greatest.
enum class Joined { InSeries, InParallel };

// The candidates on either side of wanted: the result rises with the last
// part, so the best last part is one of them. Where no part reaches the
// target (wanted is not a positive number), the best is at one end.
template <typename F>
void OfferNeighbours(std::span<const double> candidates, double wanted, Joined joined, F offer) {
  if (!(wanted > 0) || !std::isfinite(wanted)) {
    offer(joined == Joined::InSeries ? candidates.front() : candidates.back());
    return;
  }
  const auto above = std::lower_bound(candidates.begin(), candidates.end(), wanted);
  if (above != candidates.end()) offer(*above);
  if (above != candidates.begin()) offer(*(above - 1));
}

// The part that joined to ohms in series, or in parallel, gives target.
double SeriesComplement(double target, double ohms) { return target - ohms; }
double ParallelComplement(double target, double ohms) { return 1 / (1 / target - 1 / ohms); }

Combination BestThree(std::span<const double> c, double target) {
  std::array<Best, 4> best = {
      Best(Arrangement::SeriesOfThree, target), Best(Arrangement::ParallelOfThree, target),
      Best(Arrangement::ParallelThenSeries, target), Best(Arrangement::SeriesThenParallel, target)};
  // Plain references, not a structured binding, so that the lambdas below
  // may capture them on every compiler.
  Best& series = best[0];
  Best& parallel = best[1];
  Best& parallel_then_series = best[2];
  Best& series_then_parallel = best[3];
  for (std::size_t i = 0; i < c.size(); ++i) {
    for (std::size_t j = i; j < c.size(); ++j) {
      const double a = c[i], b = c[j];
      OfferNeighbours(c, SeriesComplement(target, a + b), Joined::InSeries,
                      [&](double x) { series.Offer(std::array{a, b, x}); });
      OfferNeighbours(c, ParallelComplement(target, Parallel(a, b)), Joined::InParallel,
                      [&](double x) { parallel.Offer(std::array{a, b, x}); });
      OfferNeighbours(c, SeriesComplement(target, Parallel(a, b)), Joined::InSeries,
                      [&](double x) { parallel_then_series.Offer(std::array{a, b, x}); });
      OfferNeighbours(c, ParallelComplement(target, a + b), Joined::InParallel,
                      [&](double x) { series_then_parallel.Offer(std::array{a, b, x}); });
    }
  }
  const Best* winner = &best[0];
  for (const Best& b : best) {
    if (b.Beats(*winner)) winner = &b;
  }
  return winner->Found();
}

}  // namespace

std::string_view ArrangementName(Arrangement arrangement) {
  switch (arrangement) {
    case Arrangement::Single:
      return "single";
    case Arrangement::Series:
      return "series";
    case Arrangement::Parallel:
      return "parallel";
    case Arrangement::SeriesOfThree:
      return "series";
    case Arrangement::ParallelOfThree:
      return "parallel";
    case Arrangement::ParallelThenSeries:
      return "parallel-then-series";
    case Arrangement::SeriesThenParallel:
      break;
  }
  return "series-then-parallel";
}

double CombinedOhms(Arrangement arrangement, std::span<const double> p) {
  switch (arrangement) {
    case Arrangement::Single:
      return p[0];
    case Arrangement::Series:
      return p[0] + p[1];
    case Arrangement::Parallel:
      return Parallel(p[0], p[1]);
    case Arrangement::SeriesOfThree:
      return p[0] + p[1] + p[2];
    case Arrangement::ParallelOfThree:
      return 1 / (1 / p[0] + 1 / p[1] + 1 / p[2]);
    case Arrangement::ParallelThenSeries:
      return Parallel(p[0], p[1]) + p[2];
    case Arrangement::SeriesThenParallel:
      break;
  }
  return Parallel(p[0] + p[1], p[2]);
}

std::vector<double> CombinationCandidates(ESeries series, double target_ohms) {
  const int decade = static_cast<int>(std::floor(std::log10(target_ohms)));
  std::vector<double> candidates;
  for (int d = decade - kDecadesEitherSide; d <= decade + kDecadesEitherSide; ++d) {
    for (const int digits : SeriesDecade(series)) {
      candidates.push_back(TimesPowerOfTen(digits, d - 2));
    }
  }
  return candidates;
}

BestCombinations FindCombinations(ESeries series, double target_ohms) {
  const std::vector<double> c = CombinationCandidates(series, target_ohms);
  Best single(Arrangement::Single, target_ohms);
  Best pair_in_series(Arrangement::Series, target_ohms);
  Best pair_in_parallel(Arrangement::Parallel, target_ohms);
  for (const double a : c) {
    single.Offer(std::array{a});
    OfferNeighbours(c, SeriesComplement(target_ohms, a), Joined::InSeries, [&](double b) {
      pair_in_series.Offer(std::array{std::max(a, b), std::min(a, b)});
    });
    OfferNeighbours(c, ParallelComplement(target_ohms, a), Joined::InParallel, [&](double b) {
      pair_in_parallel.Offer(std::array{std::min(a, b), std::max(a, b)});
    });
  }
  return {single.Found(), pair_in_series.Found(), pair_in_parallel.Found(),
          BestThree(c, target_ohms)};
}

}  // namespace vlx
