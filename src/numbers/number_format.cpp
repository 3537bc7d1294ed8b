// A number is first written as 16 significant digits and a decimal
// exponent; the plain form and the masks are both built from that text.
#include "numbers/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numbers/using_mask.h"

namespace vlx {
namespace {

constexpr int kSignificantDigits = 16;
constexpr int kMaxPlainIntegerDigits = 17;
constexpr int kMaxPlainLeadingZeros = 16;

// A magnitude as digits d1 d2 ... (no trailing zeros) times 10^exponent,
// with the point after d1.
struct Scientific {
  std::string digits;
  int exponent = 0;
};

// A magnitude written out: digits before the point (empty below 1) and
// after it.
struct Positional {
  std::string whole;
  std::string fraction;
};

// The magnitude rounded to 16 significant digits. printf's "%e" rounds the
// exact binary value correctly; its point is the locale's, so only the
// digits before the "e" are taken.
Scientific ToScientific(double magnitude) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
  const std::string_view text(buffer);  // "d.ddddddddddddddde+XX"
  const std::size_t letter = text.find('e');
  Scientific result;
  for (char c : text.substr(0, letter)) {
    if (c >= '0' && c <= '9') result.digits += c;
  }
  result.exponent = std::atoi(buffer + letter + 1);
  std::size_t last = result.digits.find_last_not_of('0');
  result.digits.resize(last == std::string::npos ? 1 : last + 1);
  return result;
}

// The scientific digits written out with the point in its place.
Positional ToPositional(const Scientific& number) {
  Positional result;
  if (number.exponent < 0) {
    result.fraction = std::string(-number.exponent - 1, '0') + number.digits;
    return result;
  }
  std::size_t wholeLength = number.exponent + 1;
  result.whole = number.digits.substr(0, wholeLength);
  result.whole.resize(wholeLength, '0');
  if (number.digits.size() > wholeLength) result.fraction = number.digits.substr(wholeLength);
  return result;
}

// Whether the plain form must use the exponent form.
bool NeedsExponentForm(const Scientific& number) {
  return number.exponent + 1 > kMaxPlainIntegerDigits ||
         -number.exponent - 1 > kMaxPlainLeadingZeros;
}

// "1.5E+18": digits with a point after the first, "E", sign, two or more digits.
std::string ExponentForm(const Scientific& number) {
  std::string text(1, number.digits[0]);
  if (number.digits.size() > 1) text += "." + number.digits.substr(1);
  int power = std::abs(number.exponent);
  text += number.exponent < 0 ? "E-" : "E+";
  if (power < 10) text += '0';
  return text + std::to_string(power);
}

// The magnitude without sign or blanks: "20", "3.25", ".5", "1.5E+18".
std::string PlainDigits(double magnitude) {
  Scientific number = ToScientific(magnitude);
  if (NeedsExponentForm(number)) return ExponentForm(number);
  Positional written = ToPositional(number);
  if (written.fraction.empty()) return written.whole;
  return written.whole + "." + written.fraction;
}

// Adds one in the last place of whole+fraction, carrying to the left.
void AddOneInLastPlace(Positional& number) {
  std::string digits = number.whole + number.fraction;
  int pos = static_cast<int>(digits.size()) - 1;
  while (pos >= 0 && digits[pos] == '9') digits[pos--] = '0';
  if (pos >= 0) ++digits[pos];
  else digits.insert(digits.begin(), '1');
  std::size_t wholeLength = digits.size() - number.fraction.size();
  number.whole = digits.substr(0, wholeLength);
  number.fraction = digits.substr(wholeLength);
}

// Exactly `decimals` fraction digits, half away from zero on the digits.
Positional RoundToDecimals(Positional number, std::size_t decimals) {
  if (number.fraction.size() <= decimals) {
    number.fraction.resize(decimals, '0');
    return number;
  }
  bool roundUp = number.fraction[decimals] >= '5';
  number.fraction.resize(decimals);
  if (roundUp) AddOneInLastPlace(number);
  return number;
}

// "1234567" -> "1,234,567".
std::string GroupThousands(const std::string& digits) {
  std::string result;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) result += ',';
    result += digits[i];
  }
  return result;
}

// The digits, grouping, point and sign of the value before it is placed.
std::string FieldText(double value, const UsingMask& mask) {
  Positional number =
      RoundToDecimals(ToPositional(ToScientific(std::fabs(value))), mask.decimals);
  bool zeroWhole = number.whole.empty() || number.whole == "0";
  std::string text = value < 0 ? "-" : "";
  if (zeroWhole) text += mask.integer_positions >= 1 ? "0" : "";
  else text += mask.groups_thousands ? GroupThousands(number.whole) : number.whole;
  if (mask.decimals >= 1) text += "." + number.fraction;
  return text;
}

// "-3.25", "20", ".5": the plain form without its blanks.
std::string SignedDigits(double value) {
  return (value < 0 ? "-" : "") + PlainDigits(std::fabs(value));
}

// A finite value's text for a mask's field, before any padding: its digits,
// or when they do not fit "%" and its plain form.
struct FieldFill {
  std::string text;
  bool overflow = false;
};

FieldFill FillField(const UsingMask& mask, double value) {
  std::string text = FieldText(value, mask);
  if (text.size() <= mask.Width()) return {std::move(text), false};
  return {"%" + SignedDigits(value), true};
}

}  // namespace

std::string FormatPlain(double value) {
  if (!std::isfinite(value)) return std::string(kUndefinedText);
  std::string sign = value < 0 ? "-" : " ";
  return sign + PlainDigits(std::fabs(value)) + " ";
}

std::string FormatWithMask(std::string_view mask, double value) {
  const UsingMask parts = ReadUsingMask(mask);
  std::string result(parts.prefix);
  if (!parts.HasField()) return result + FormatPlain(value);
  if (!std::isfinite(value)) {
    return result + std::string(kUndefinedText) + std::string(parts.suffix);
  }
  const FieldFill fill = FillField(parts, value);
  // A text that fits is right-aligned; an overflow keeps the plain form's
  // trailing blank.
  if (fill.overflow) result += fill.text + " ";
  else result += std::string(parts.Width() - fill.text.size(), ' ') + fill.text;
  return result + std::string(parts.suffix);
}

std::string ShownText(std::string_view mask, double value) {
  if (!std::isfinite(value)) return std::string(kUndefinedText);
  const UsingMask parts = ReadUsingMask(mask);
  if (!parts.HasField()) return SignedDigits(value);
  return FillField(parts, value).text;
}

}  // namespace vlx
