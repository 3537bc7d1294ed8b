/*
 * Blanks row 25 in the text colours, which stay in force afterwards.
 */
#include "shell/bottom_row_erase.h"

#include <string>

namespace vlx {

void EraseBottomRow(Session& s) {
  s.Use(Slot::TextFg, Slot::TextBg);
  s.PrintAt(25, 1, std::string(79, ' '));
}

}  // namespace vlx
