// Erasing whole rows the way topic screens do: 79 blanks from column 1 in
// TextFg on TextBg, so column 80 is left alone and row 25 never scrolls.
#pragma once

#include "shell/session.h"

namespace vlx {

// Rows first to last (inclusive) erased; the colours end as TextFg on TextBg.
void EraseRows(Session& s, int first_row, int last_row);

}  // namespace vlx
