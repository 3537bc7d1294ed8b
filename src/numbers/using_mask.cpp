/*
 * Cuts a mask into prefix, field and suffix by finding where the field starts and running to the
 * first character that cannot belong to it, then reads the field's demands from the two sides of
 * its first point.
 */
#include "numbers/using_mask.h"

#include <algorithm>

namespace vlx {
namespace {

bool IsFieldChar(char c) { return c == '#' || c == ',' || c == '.'; }

// Where the field starts: the first "#", or a "." directly before a "#".
std::size_t FieldStart(std::string_view mask) {
  const std::size_t first_digit = mask.find('#');
  // Without a "#" the field starts at the mask's end, so the whole mask becomes the prefix and the
  // field stays empty.
  if (first_digit == std::string_view::npos) return mask.size();
  return first_digit > 0 && mask[first_digit - 1] == '.' ? first_digit - 1 : first_digit;
}

}  // namespace

UsingMask ReadUsingMask(std::string_view mask) {
  const std::size_t start = FieldStart(mask);
  std::size_t end = start;
  while (end < mask.size() && IsFieldChar(mask[end])) ++end;
  UsingMask parts;
  parts.prefix = mask.substr(0, start);
  parts.field = mask.substr(start, end - start);
  parts.suffix = mask.substr(end);
  const std::size_t point = parts.field.find('.');
  const std::string_view before = parts.field.substr(0, point);
  const std::string_view after =
      point == std::string_view::npos ? std::string_view{} : parts.field.substr(point + 1);
  parts.integer_positions = before.size();  // only "#" and "," come before the point
  parts.decimals = std::count(after.begin(), after.end(), '#');
  // A comma after the point asks for grouping only as the field's last character.
  parts.groups_thousands = before.find(',') != std::string_view::npos || parts.field.ends_with(',');
  return parts;
}

}  // namespace vlx
