/*
 * Writes numbers by their significant digits, with PlainDigits choosing the count of decimals from
 * the power of ten of the first digit. InEngineeringForm scales the value by an entry of kPrefixes
 * before printing it, while FittedNumber tries plain decimals, then E notation, then fewer
 * decimals until a text fits. Nothing is kept between calls.
 */
#include "numbers/significant_form.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace vlx {
namespace {

constexpr int kSignificantDigits = 4;

// The format must take an int precision and then a double, as "%.*f" and "%.*E" do.
std::string Printed(const char* format, int digits, double value) {
  std::array<char, 64> buffer;
  std::snprintf(buffer.data(), buffer.size(), format, digits, value);
  return buffer.data();
}

// The power of ten of the value's first digit: 0 for 1.386, -6 for 1.386e-6.
int LeadingPower(double value) {
  // Zero has no logarithm, so it counts as power 0 and prints as 0.000. Below 1 the floor matters:
  // log10(0.5) is about -0.3 and has to give -1, where a plain cast would give 0.
  return value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
}

// Enough decimals for four significant digits, and none beyond the point
// for a number of four digits or more.
std::string PlainDigits(double value) {
  // For 0.0000011 the power is -6, so 3 + 6 = 9 decimals give 0.000001100; for 13863 it is 4, and
  // max lifts 3 - 4 to 0.
  const int decimals = std::max(0, kSignificantDigits - 1 - LeadingPower(value));
  return Printed("%.*f", decimals, value);
}

struct Prefix {
  int power;
  std::string_view utf8;
  std::string_view ascii;
};

// PrefixIndex computes a position in this table, so the powers must rise in steps of three with
// power 0 at index 8.
constexpr std::array<Prefix, 17> kPrefixes = {{{-24, "y", "y"},
                                               {-21, "z", "z"},
                                               {-18, "a", "a"},
                                               {-15, "f", "f"},
                                               {-12, "p", "p"},
                                               {-9, "n", "n"},
                                               {-6, "\u00B5", "u"},
                                               {-3, "m", "m"},
                                               {0, "", ""},
                                               {3, "k", "k"},
                                               {6, "M", "M"},
                                               {9, "G", "G"},
                                               {12, "T", "T"},
                                               {15, "P", "P"},
                                               {18, "E", "E"},
                                               {21, "Z", "Z"},
                                               {24, "Y", "Y"}}};

int PrefixIndex(int power) {
  // Integer division drops the remainder, so negative powers add 2 first to round down: -7 gives
  // -3 and index 5 (10^-9), -6 gives -2 and index 6 (10^-6).
  const int thousands = power >= 0 ? power / 3 : -((-power + 2) / 3);
  return std::clamp(thousands + 8, 0, static_cast<int>(kPrefixes.size()) - 1);
}

}  // namespace

EngineeringForm InEngineeringForm(double value, bool utf8) {
  if (value == 0) return {PlainDigits(0), ""};
  int index = PrefixIndex(LeadingPower(value));
  std::string number = PlainDigits(value / std::pow(10.0, kPrefixes[index].power));
  // 999.96 rounds up to 1000.0: the next prefix writes it as 1.000.
  if (std::fabs(std::stod(number)) >= 1000 && index + 1 < static_cast<int>(kPrefixes.size())) {
    ++index;
    const double mantissa = value / std::pow(10.0, kPrefixes[index].power);
    // PlainDigits would take 0.99996 as power -1 and write 1.0000, so the three decimals are fixed
    // here.
    number = Printed("%.*f", kSignificantDigits - 1, mantissa);
  }
  const Prefix& prefix = kPrefixes[index];
  return {number, std::string(utf8 ? prefix.utf8 : prefix.ascii)};
}

std::string FourSignificantDigits(double value) { return PlainDigits(value); }

std::string FittedNumber(double value, std::size_t width) {
  const std::string plain = PlainDigits(value);
  if (plain.size() <= width) return plain;
  // Gives up one digit at a time: 1.386e-9 becomes 1.386E-09 at width 9 and 1.4E-09 at width 7.
  for (int digits = kSignificantDigits - 1; digits >= 0; --digits) {
    std::string text = Printed("%.*E", digits, value);
    if (text.size() <= width) return text;
  }
  // Too narrow even for E notation: fewer decimals, down to none.
  const std::size_t point = plain.find('.');
  if (point == std::string::npos) return plain;
  // The comparison keeps the unsigned subtraction from wrapping. For 6.93 in 3 characters the
  // point is at index 1, which leaves 3 - 1 - 1 = 1 decimal: 6.9.
  const int decimals = static_cast<int>(std::min(width > point ? width - point - 1 : 0,
                                                 plain.size() - point - 1));
  return Printed("%.*f", decimals, value);
}

}  // namespace vlx
