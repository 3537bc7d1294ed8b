#include "toolkit/color_scheme.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "toolkit/private_folder.h"
#include "toolkit/regular_file.h"

namespace vlx {
namespace {

// The most characters one value may take, sign and point included.
constexpr std::size_t kLongestField = 32;

// Relies on Slot alternating foreground and background, starting with a foreground at 0.
bool IsForeground(int slot) { return slot % 2 == 0; }

bool IsBlank(char c) { return c == ' '; }
// A blank ends a field too, so "15 1" reads as two values, just like "15,1".
bool EndsField(char c) { return c == ',' || c == ' ' || c == '\r' || c == '\n'; }

// A decimal number: sign, digits, optionally a point and digits. Nothing
// when the field holds no digit, anything after the number, or more than
// kLongestField characters.
std::optional<double> ParseField(std::string_view field) {
  std::size_t i = 0;
  std::string number;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) number += field[i++];
  bool digits = false;
  while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]))) {
    number += field[i++];
    digits = true;
  }
  if (i < field.size() && field[i] == '.') {
    number += field[i++];
    while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]))) {
      number += field[i++];
      digits = true;
    }
  }
  if (!digits || i != field.size() || number.size() > kLongestField) return std::nullopt;
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int ColorNumber(double value) { return static_cast<int>(std::nearbyint(value)); }

std::string ColorFileText(const ColorScheme& scheme) {
  std::string text;
  for (std::size_t i = 0; i < scheme.values.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(ColorNumber(scheme.values[i]));
  }
  return text + "\r\n";
}

std::optional<ColorScheme> ParseColorFile(std::string_view text) {
  ColorScheme scheme;
  std::size_t pos = 0;
  for (int slot = 0; slot < 8; ++slot) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !EndsField(text[pos])) ++pos;
    const auto value = ParseField(text.substr(start, pos - start));
    if (!value) return std::nullopt;
    // Checked as a double: a huge value must not be converted to int.
    const double number = std::nearbyint(*value);
    const double highest = IsForeground(slot) ? 31 : 15;
    // The range applies to the rounded number while the value is kept unrounded: a foreground of
    // 31.4 passes, but 31.5 rounds to 32 and is refused.
    if (!(number >= 0 && number <= highest)) return std::nullopt;
    scheme.values[slot] = *value;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    // CR LF must go as one separator; a leftover LF would make the next field empty and fail the
    // parse.
    if (pos < text.size() && text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
      pos += 2;
    } else if (pos < text.size() && (text[pos] == ',' || text[pos] == '\r' || text[pos] == '\n')) {
      ++pos;
    }
  }
  // Whatever follows the eighth field is ignored.
  return scheme;
}

std::optional<ColorScheme> ReadColorFile(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadRegularFile(path, kColorFileReadLimit);
  if (!text) return std::nullopt;
  return ParseColorFile(*text);
}

bool WriteColorFile(const std::filesystem::path& path, const ColorScheme& scheme) {
  // A file in the configuration folder may be the first one there.
  if (!MakePrivateFolder(path.parent_path())) return false;
  return ReplaceRegularFile(path, ColorFileText(scheme));
}

}  // namespace vlx
