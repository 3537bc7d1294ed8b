// A number is first written as 16 significant digits and a decimal
// exponent; the plain form and the masks are both built from that text.
#include "numbers/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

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

// A mask cut into literal prefix, numeric field and literal suffix.
struct MaskParts {
  std::string_view prefix;
  std::string_view field;
  std::string_view suffix;
};

bool IsFieldChar(char c) { return c == '#' || c == ',' || c == '.'; }

// Where the field starts: the first "#", or a "." directly before a "#".
std::size_t FieldStart(std::string_view mask) {
  for (std::size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == '#') return i;
    if (mask[i] == '.' && i + 1 < mask.size() && mask[i + 1] == '#') return i;
  }
  return mask.size();
}

MaskParts SplitMask(std::string_view mask) {
  std::size_t start = FieldStart(mask);
  std::size_t end = start;
  while (end < mask.size() && IsFieldChar(mask[end])) ++end;
  return {mask.substr(0, start), mask.substr(start, end - start), mask.substr(end)};
}

// What a field asks for: total width, integer positions ("#" and "," before
// the point), decimal places ("#" after it), and thousands grouping.
struct FieldShape {
  std::size_t width = 0;
  std::size_t integerPositions = 0;
  std::size_t decimals = 0;
  bool groups = false;
};

FieldShape MeasureField(std::string_view field) {
  FieldShape shape;
  shape.width = field.size();
  std::size_t point = field.find('.');
  std::string_view before = field.substr(0, point);
  std::string_view after = point == std::string_view::npos ? "" : field.substr(point + 1);
  for (char c : before) shape.integerPositions += c == '#' || c == ',';
  for (char c : after) shape.decimals += c == '#';
  shape.groups = before.find(',') != std::string_view::npos || (!field.empty() && field.back() == ',');
  return shape;
}

// The digits, grouping, point and sign of the value before it is placed.
std::string FieldText(double value, const FieldShape& shape) {
  Positional number =
      RoundToDecimals(ToPositional(ToScientific(std::fabs(value))), shape.decimals);
  bool zeroWhole = number.whole.empty() || number.whole == "0";
  std::string text = value < 0 ? "-" : "";
  if (zeroWhole) text += shape.integerPositions >= 1 ? "0" : "";
  else text += shape.groups ? GroupThousands(number.whole) : number.whole;
  if (shape.decimals >= 1) text += "." + number.fraction;
  return text;
}

// The field filled right-aligned, or "%" and the plain form when too wide.
std::string FillField(std::string_view field, double value) {
  FieldShape shape = MeasureField(field);
  std::string text = FieldText(value, shape);
  if (text.size() <= shape.width) return std::string(shape.width - text.size(), ' ') + text;
  std::string plain = FormatPlain(value);
  if (plain.front() == ' ') plain.erase(0, 1);
  return "%" + plain;
}

}  // namespace

std::string FormatPlain(double value) {
  if (!std::isfinite(value)) return std::string(kUndefinedText);
  std::string sign = value < 0 ? "-" : " ";
  return sign + PlainDigits(std::fabs(value)) + " ";
}

std::string FormatWithMask(std::string_view mask, double value) {
  MaskParts parts = SplitMask(mask);
  std::string result(parts.prefix);
  if (parts.field.empty()) return result + FormatPlain(value);
  result += std::isfinite(value) ? FillField(parts.field, value) : std::string(kUndefinedText);
  return result + std::string(parts.suffix);
}

}  // namespace vlx
