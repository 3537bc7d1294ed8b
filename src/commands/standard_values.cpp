/*
 * Holds one decade of each resistor series and finds the member nearest to a given resistance.
 * NearestStandardValue scales the resistance into the range of the three-digit tables, compares it
 * with the values SeriesDecade returns, and scales the winner back with TimesPowerOfTen. The
 * tables are constants, so the functions share no changing state and can be called in any order.
 */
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
// Contains all of E12, but is no subset of the finer series: 120 is here and not in E96.
constexpr std::array<int, 24> kE24 = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                      330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};
constexpr std::array<int, 48> kE48 = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
// Every second value, from the first, is the E48 table, and E192 holds this table in the same way.
// An edit to one has to keep the others in step. The array sizes matter too: a list that is too
// short is filled up with zeros without an error.
constexpr std::array<int, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
// Like E12 and E24 (2.7 where rounding the progression gives 2.6), E192 keeps
// one member of its own: 9.20, where rounding gives 9.19.
constexpr std::array<int, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120,
    121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145,
    147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213,
    215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379,
    383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459,
    464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

}  // namespace

// E192 leaves the switch and is returned below, so a value outside the enum also gets E192. With
// no default label, compilers can warn when a new series lacks a case.
std::span<const int> SeriesDecade(ESeries series) {
  switch (series) {
    case ESeries::E12:
      return kE12;
    case ESeries::E24:
      return kE24;
    case ESeries::E48:
      return kE48;
    case ESeries::E96:
      return kE96;
    case ESeries::E192:
      break;
  }
  return kE192;
}

std::string_view SeriesName(ESeries series) {
  switch (series) {
    case ESeries::E12:
      return "E12";
    case ESeries::E24:
      return "E24";
    case ESeries::E48:
      return "E48";
    case ESeries::E96:
      return "E96";
    case ESeries::E192:
      break;
  }
  return "E192";
}

// For 5000 ohms in E12 the exponent is 3 - 2 = 1 and wanted is 500; 470 is nearer by ratio than
// 560, so the answer is 4700 ohms with an error of -6 percent.
std::optional<StandardValue> NearestStandardValue(ESeries series, double ohms) {
  // Written as a negation so that NaN, which fails every comparison, is turned away as well.
  if (!(ohms > 0) || !std::isfinite(ohms)) return std::nullopt;
  // The decade's values and the first of the next decade are the candidates
  // for ohms written as three digits before the point.
  const int exponent = static_cast<int>(std::floor(std::log10(ohms))) - 2;
  // Beyond this the decade's power of ten is no double.
  if (std::abs(exponent) > std::numeric_limits<double>::max_exponent10) return std::nullopt;
  const double wanted = TimesPowerOfTen(ohms, -exponent);
  // Starts from the first value of the next decade, which the tables do not hold. 96 ohms gives
  // wanted 960, 820 is farther off than 1000, and 1000 scaled by 10^-1 is 100 ohms.
  int best = 1000;
  for (const int digits : SeriesDecade(series)) {
    // Comparing logarithms puts the border between 100 and 120 at their geometric mean, about
    // 109.5, not at 110. On a tie the value already held stays.
    if (std::fabs(std::log(digits / wanted)) < std::fabs(std::log(best / wanted))) best = digits;
  }
  const double standard = TimesPowerOfTen(best, exponent);
  // Rounding up can pass the largest double even for a finite input: 1.79e308 in E12 picks 180,
  // and 1.8e308 is infinite.
  if (!std::isfinite(standard)) return std::nullopt;
  return StandardValue{standard, (standard - ohms) / ohms * 100};
}

}  // namespace vlx
