/*
 * Blanks a run of rows in the text colours; with last_row less than first_row only the colours
 * change.
 */
#include "shell/erase_rows.h"

#include <string>

namespace vlx {

void EraseRows(Session& s, int first_row, int last_row) {
  s.Use(Slot::TextFg, Slot::TextBg);
  const std::string blanks(79, ' ');
  for (int row = first_row; row <= last_row; ++row) s.PrintAt(row, 1, blanks);
}

}  // namespace vlx
