/*
 * Draws a double-line box from its corners, and the menu frame as a box with fixed top and sides.
 */
#include "shell/double_box.h"

#include <string>

namespace vlx {

void DrawDoubleBox(Session& s, int top_row, int left_column, int bottom_row, int right_column) {
  // The corners take one column each: columns 1 and 80 leave 78 between them. right_column must be
  // greater than left_column, or the count goes negative.
  const std::string line(right_column - left_column - 1, '\xCD');
  s.PrintAt(top_row, left_column, "\xC9" + line + "\xBB");
  for (int row = top_row + 1; row < bottom_row; ++row) {
    s.PrintAt(row, left_column, "\xBA");
    s.PrintAt(row, right_column, "\xBA");
  }
  s.PrintAt(bottom_row, left_column, "\xC8" + line + "\xBC");
}

void DrawDoubleFrame(Session& s, int bottom_row) {
  s.Use(Slot::RuleFg, Slot::RuleBg);
  DrawDoubleBox(s, 2, 1, bottom_row, 80);
}

}  // namespace vlx
