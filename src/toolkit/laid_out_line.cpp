/*
 * Builds the row by overlaying: an entry's length and alignment give its starting column, the row
 * is padded with spaces until the entry fits, and the entry then overwrites what stands there.
 * Where two entries overlap, the later one wins.
 */
#include "toolkit/laid_out_line.h"

#include <algorithm>
#include <cstddef>

namespace vlx {
namespace {

int LeadingDigits(std::string_view text) {
  const std::size_t end = text.find_first_not_of("0123456789");
  return static_cast<int>(end == std::string_view::npos ? text.size() : end);
}

// The column of the entry's first character.
int FirstColumn(std::string_view entry, ColumnPlace place) {
  const int length = static_cast<int>(entry.size());
  switch (place.alignment) {
    case Alignment::Left:
      return place.column;
    case Alignment::Right:
      return place.column - length + 1;
    case Alignment::Units:
      break;
  }
  const int whole = LeadingDigits(entry);
  if (whole == 0) return place.column;
  const bool fraction = static_cast<std::size_t>(whole) < entry.size() && entry[whole] == '/';
  // For column 10, "12.5" starts at 9 so that its 2 stands in 10, and "1/2" starts at 9 so that
  // its bar does.
  return place.column - whole + (fraction ? 0 : 1);
}

}  // namespace

std::string LaidOutLine(std::span<const std::string_view> entries,
                        std::span<const ColumnPlace> places) {
  std::string line;
  for (std::size_t i = 0; i < std::min(entries.size(), places.size()); ++i) {
    if (entries[i].empty()) continue;
    // An entry too long for its place begins at column 1 instead, which also keeps the unsigned
    // offset below from wrapping.
    const int column = std::max(FirstColumn(entries[i], places[i]), 1);
    const std::size_t first = static_cast<std::size_t>(column - 1);
    if (line.size() < first + entries[i].size()) line.resize(first + entries[i].size(), ' ');
    line.replace(first, entries[i].size(), entries[i]);
  }
  return line;
}

}  // namespace vlx
