#include "commands/value_syntax.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace vlx {
namespace {

// An SI prefix as typed, and its power of ten. "R" marks the decimal point
// of the resistor style (0R47) and stands for no multiple.
struct Prefix {
  std::string_view text;
  int exponent;
};

// Longest first: "meg" (mega, as circuit simulators write it) before "m".
constexpr std::array<Prefix, 13> kPrefixes = {{
    {"meg", 6},
    {"MEG", 6},
    {"Meg", 6},
    {"p", -12},
    {"n", -9},
    {"u", -6},
    {"\xC2\xB5", -6},  // µ, the micro sign
    {"\xCE\xBC", -6},  // μ, the Greek letter mu
    {"m", -3},
    {"k", 3},
    {"K", 3},
    {"M", 6},
    {"G", 9},
}};

constexpr Prefix kResistorPoint = {"R", 0};

// The ways a unit may be written after a value, and the unit they name.
struct UnitSpelling {
  std::string_view text;
  std::string_view unit;
};

constexpr std::array<UnitSpelling, 14> kUnitSpellings = {{
    {"V", "V"},
    {"A", "A"},
    {"ohm", "ohm"},
    {"ohms", "ohm"},
    {"Ohm", "ohm"},
    {"\xCE\xA9", "ohm"},      // Ω, the Greek capital omega
    {"\xE2\x84\xA6", "ohm"},  // Ω, the ohm sign
    {"F", "F"},
    {"H", "H"},
    {"Hz", "Hz"},
    {"W", "W"},
    {"%", "%"},
    {"dB", "dB"},
    {"s", "s"},
}};

bool SameLetters(std::string_view a, std::string_view b) {
  const auto same = [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  };
  return std::ranges::equal(a, b, same);
}

// The unit a suffix names: the parameter's own unit, a known spelling, and
// then either in any case (10mv, 10uf, 1KHZ). The prefixes keep their case
// (m milli, M mega), and no unit's letter is a prefix's in the other case,
// so only the unit's letters are read without regard to case.
std::optional<std::string_view> UnitNamed(std::string_view suffix, std::string_view own_unit) {
  if (!own_unit.empty() && suffix == own_unit) return own_unit;
  for (const UnitSpelling& spelling : kUnitSpellings) {
    if (spelling.text == suffix) return spelling.unit;
  }
  if (!own_unit.empty() && SameLetters(suffix, own_unit)) return own_unit;
  for (const UnitSpelling& spelling : kUnitSpellings) {
    if (SameLetters(spelling.text, suffix)) return spelling.unit;
  }
  return std::nullopt;
}

// Reads a prefix at the start of text (R too, for a resistance), or nothing.
std::optional<Prefix> PrefixAt(std::string_view text, bool resistor_point_too) {
  if (resistor_point_too && text.starts_with(kResistorPoint.text)) return kResistorPoint;
  for (const Prefix& prefix : kPrefixes) {
    if (text.starts_with(prefix.text)) return prefix;
  }
  return std::nullopt;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Moves past the digits at text[at], returning how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at - start;
}

// The number part of a value, and where the text after it begins.
struct Number {
  std::string digits;
  int exponent = 0;
  bool prefixed = false;  // the resistor style used a prefix as its point
  bool scaled = false;    // an exponent was written (1e3)
  std::size_t end = 0;
};

constexpr int kMaxExponentDigits = 4;

// resistance: whether the R of 0R47 may stand for the point.
std::variant<Number, ValueError> ReadNumber(std::string_view text, bool resistance) {
  Number number;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t digits = SkipDigits(text, at);
  if (digits == 0 && resistance && text.substr(at).starts_with(kResistorPoint.text) &&
      at + 1 < text.size() && IsDigit(text[at + 1])) {
    // R47: the resistor style with nothing before the point.
    number.digits = std::string(text.substr(0, at)) + "0.";
    const std::size_t fraction = ++at;
    digits = SkipDigits(text, at);
    number.digits += text.substr(fraction, at - fraction);
    number.prefixed = true;
  } else if (at < text.size() && text[at] == '.') {
    ++at;
    digits += SkipDigits(text, at);
    number.digits = std::string(text.substr(0, at));
  } else if (const auto point = digits > 0 ? PrefixAt(text.substr(at), resistance) : std::nullopt;
             point && at + point->text.size() < text.size() &&
             IsDigit(text[at + point->text.size()])) {
    // The resistor style: the prefix stands where the point would.
    number.digits = std::string(text.substr(0, at)) + ".";
    at += point->text.size();
    const std::size_t fraction = at;
    SkipDigits(text, at);
    number.digits += text.substr(fraction, at - fraction);
    number.exponent = point->exponent;
    number.prefixed = true;
  } else {
    number.digits = std::string(text.substr(0, at));
  }
  if (digits == 0) return ValueError{"not a number"};
  if (!number.prefixed && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent_at = at + 1;
    const bool negative = exponent_at < text.size() && text[exponent_at] == '-';
    if (exponent_at < text.size() && (text[exponent_at] == '+' || negative)) ++exponent_at;
    const std::size_t exponent_start = exponent_at;
    const std::size_t exponent_digits = SkipDigits(text, exponent_at);
    if (exponent_digits == 0) return ValueError{"not a number (an exponent needs digits)"};
    if (exponent_digits > kMaxExponentDigits) return ValueError{"out of range"};
    const int exponent =
        std::atoi(std::string(text.substr(exponent_start, exponent_digits)).c_str());
    number.exponent = negative ? -exponent : exponent;
    number.scaled = true;
    at = exponent_at;
  }
  number.end = at;
  return number;
}

}  // namespace

// strtod reads the point of the C locale, which calc never changes.
double Quantity::In(int scale) const {
  const std::string text = digits_ + "e" + std::to_string(exponent_ - scale);
  return std::strtod(text.c_str(), nullptr);
}

std::variant<Quantity, ValueError> ParseValue(std::string_view text, std::string_view unit) {
  if (text.empty()) return ValueError{"no value"};
  if (text.find(',') != std::string_view::npos) {
    return ValueError{"a comma is not part of a number (write 1000, or 1.5)"};
  }
  const bool resistance = unit == "ohm";
  auto read = ReadNumber(text, resistance);
  if (auto* error = std::get_if<ValueError>(&read)) return *error;
  Number& number = std::get<Number>(read);
  std::string_view rest = text.substr(number.end);
  // A prefix (or the R of 47R), unless the rest is the parameter's unit as it stands (a unit
  // may begin with a prefix's letter).
  if (!number.prefixed && !UnitNamed(rest, unit)) {
    if (const auto prefix = PrefixAt(rest, resistance)) {
      if (number.scaled) {
        return ValueError{"an exponent and a prefix are two scales (write 1e3 or 1k, not 1e3k)"};
      }
      number.exponent += prefix->exponent;
      rest.remove_prefix(prefix->text.size());
    }
  }
  if (!rest.empty()) {
    const auto named = UnitNamed(rest, unit);
    if (!named) return ValueError{"not a number with a known unit"};
    if (*named != unit) {
      return ValueError{unit.empty()
                            ? "the unit " + std::string(*named) + " does not belong here"
                            : "the unit " + std::string(*named) + " is not " + std::string(unit)};
    }
  }
  // Digits other than zeros that read as 0 (1e-400) have fallen below the smallest double.
  const bool nonzero_digits = number.digits.find_first_of("123456789") != std::string::npos;
  Quantity quantity(std::move(number.digits), number.exponent);
  const double value = quantity.In();
  if (!std::isfinite(value) || (value == 0 && nonzero_digits)) return ValueError{"out of range"};
  return quantity;
}

}  // namespace vlx
