/*
 * Formats a number with a mask, then takes away the mask's own words and the padding, so that only
 * the number's text is left.
 */
#include "commands/shown_text.h"

#include "numbers/number_format.h"

namespace vlx {
namespace {

bool IsFieldCharacter(char c) { return c == '#' || c == ',' || c == '.'; }

// Where the numeric field of a mask begins: its first "#", or a "." just
// before it.
std::size_t FieldStart(std::string_view mask) {
  const std::size_t first_digit = mask.find('#');
  if (first_digit == std::string_view::npos) return mask.size();
  // For ".##" the field starts at the point, which belongs to the number.
  return first_digit > 0 && mask[first_digit - 1] == '.' ? first_digit - 1 : first_digit;
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ShownText(std::string_view mask, double value) {
  const std::size_t start = FieldStart(mask);
  std::size_t end = start;
  while (end < mask.size() && IsFieldCharacter(mask[end])) ++end;
  // With the mask "R = ##.# ohm" the prefix is "R = " and the suffix " ohm".
  const std::string_view prefix = mask.substr(0, start);
  const std::string_view suffix = mask.substr(end);
  const std::string text = FormatWithMask(mask, value);
  std::string_view shown = text;
  // Each is removed only where the formatted text really has it.
  if (shown.starts_with(prefix)) shown.remove_prefix(prefix.size());
  if (shown.ends_with(suffix)) shown.remove_suffix(suffix.size());
  return std::string(TrimBlanks(shown));
}

}  // namespace vlx
