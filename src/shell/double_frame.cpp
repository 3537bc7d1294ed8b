/*
 * Draws a double-line frame over the full width, writing only its edges.
 */
#include "shell/double_frame.h"

#include <string>

namespace vlx {

void DrawDoubleFrame(Session& s, int bottom_row) {
  s.Use(Slot::RuleFg, Slot::RuleBg);
  // 78 line characters and two corners fill the 80 columns.
  const std::string line(78, '\xCD');
  s.PrintAt(2, 1, "\xC9" + line + "\xBB");
  for (int row = 3; row < bottom_row; ++row) {
    s.PrintAt(row, 1, "\xBA");
    s.PrintAt(row, 80, "\xBA");
  }
  s.PrintAt(bottom_row, 1, "\xC8" + line + "\xBC");
}

}  // namespace vlx
