// Decimal texts are checked and cut to their longest valid start here, then
// converted by strtod in the C locale, which rounds correctly; a value
// beyond a double counts as out of range.
#include "numbers/number_parse.h"

#include <locale.h>
#include <stdlib.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace vlx {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLeadingSpace(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool IsSign(char c) { return c == '+' || c == '-'; }

bool IsExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Number of decimal digits at the start of text.
std::size_t CountDigits(std::string_view text) {
  std::size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  return count;
}

// An unsigned whole number in the given base; 0 when there is no digit or
// the value needs more than 64 bits (treated like any out-of-range text).
double ParseBased(std::string_view digits, int base) {
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (error != std::errc{}) return 0;
  return static_cast<double>(value);
}

// The text after "&": a base letter and its digits, or octal digits directly.
double ParseAmpersand(std::string_view text) {
  if (text.empty()) return 0;
  switch (std::toupper(static_cast<unsigned char>(text[0]))) {
    case 'H': return ParseBased(text.substr(1), 16);
    case 'B': return ParseBased(text.substr(1), 2);
    case 'O':
    case 'Q': return ParseBased(text.substr(1), 8);
    default: return IsDigit(text[0]) ? ParseBased(text, 8) : 0;
  }
}

// The exponent at the start of text as "e", sign and digits; empty when the
// text does not start with a letter followed by at least one digit.
std::string ExponentPart(std::string_view text) {
  if (text.empty() || !IsExponentLetter(text[0])) return "";
  std::size_t signLength = text.size() > 1 && IsSign(text[1]) ? 1 : 0;
  std::size_t digits = CountDigits(text.substr(1 + signLength));
  if (digits == 0) return "";
  return "e" + std::string(text.substr(1, signLength + digits));
}

// A checked decimal text as a double, with "." as the point whatever
// locale the front end has set.
double DecimalValue(const std::string& number) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(number.c_str(), nullptr, c_locale);
}

// Sign, digits, point and digits, exponent; 0 when no mantissa digit or
// when the value does not fit a double.
double ParseDecimal(std::string_view text) {
  std::string number;
  std::size_t pos = 0;
  if (!text.empty() && IsSign(text[0])) {
    if (text[0] == '-') number += '-';
    pos = 1;
  }
  std::size_t mantissaStart = pos;
  std::size_t digits = CountDigits(text.substr(pos));
  pos += digits;
  if (pos < text.size() && text[pos] == '.') {
    std::size_t fraction = CountDigits(text.substr(pos + 1));
    digits += fraction;
    pos += 1 + fraction;
  }
  if (digits == 0) return 0;
  number += text.substr(mantissaStart, pos - mantissaStart);
  number += ExponentPart(text.substr(pos));

  const double value = DecimalValue(number);
  // Beyond a double is infinity, out of range; a value that underflows to
  // zero reads as 0 like any zero, and "-0" as plain zero.
  if (!std::isfinite(value)) return 0;
  return value == 0 ? 0.0 : value;
}

}  // namespace

double ParseNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsLeadingSpace(text[start])) ++start;
  text.remove_prefix(start);
  if (!text.empty() && text[0] == '&') return ParseAmpersand(text.substr(1));
  return ParseDecimal(text);
}

}  // namespace vlx
