#include "commands/standard_values.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>

#include "commands/power_of_ten.h"

namespace vlx {
namespace {

// Each series' values in one decade, as three significant digits.
constexpr std::array<int, 12> kE12 = {100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};
constexpr std::array<int, 24> kE24 = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                      330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};
constexpr std::array<int, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

std::span<const int> DecadeOf(ESeries series) {
  switch (series) {
    case ESeries::E12:
      return kE12;
    case ESeries::E24:
      return kE24;
    case ESeries::E96:
      break;
  }
  return kE96;
}

}  // namespace

std::string_view SeriesName(ESeries series) {
  switch (series) {
    case ESeries::E12:
      return "E12";
    case ESeries::E24:
      return "E24";
    case ESeries::E96:
      break;
  }
  return "E96";
}

std::optional<StandardValue> NearestStandardValue(ESeries series, double ohms) {
  if (!(ohms > 0) || !std::isfinite(ohms)) return std::nullopt;
  // The decade's values and the first of the next decade are the candidates
  // for ohms written as three digits before the point.
  const int exponent = static_cast<int>(std::floor(std::log10(ohms))) - 2;
  // Beyond this the decade's power of ten is no double.
  if (std::abs(exponent) > std::numeric_limits<double>::max_exponent10) return std::nullopt;
  const double wanted = TimesPowerOfTen(ohms, -exponent);
  int best = 1000;
  for (const int digits : DecadeOf(series)) {
    if (std::fabs(std::log(digits / wanted)) < std::fabs(std::log(best / wanted))) best = digits;
  }
  const double standard = TimesPowerOfTen(best, exponent);
  if (!std::isfinite(standard)) return std::nullopt;
  return StandardValue{standard, (standard - ohms) / ohms * 100};
}

}  // namespace vlx
