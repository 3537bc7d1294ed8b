// A row of a reference table laid out on one screen line: each entry placed
// at its column by its column's rule, the gaps between them blank.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vlx {

enum class Alignment {
  Left,   // the entry begins in the column
  Right,  // the entry ends in the column
  // A number's last whole digit stands in the column, so that points line
  // up; a fraction such as "1/2" has its bar there, a word begins there.
  Units,
};

struct ColumnPlace {
  int column;  // 1 to 80
  Alignment alignment;
};

// The entries at their places, one place per entry. An empty entry leaves
// its place blank; the line ends with the last entry's last character.
std::string LaidOutLine(std::span<const std::string_view> entries,
                        std::span<const ColumnPlace> places);

}  // namespace vlx
