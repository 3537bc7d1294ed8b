// Double-line boxes (characters 201, 205, 187, 186, 200, 188) such as the
// frames around a topic's choices, drawn in the colours in force.
#pragma once

#include "shell/session.h"

namespace vlx {

// The corners at (top, left) and (bottom, right); sides only, the inside
// is not written.
void DrawDoubleBox(Session& s, int top_row, int left_column, int bottom_row, int right_column);

// The frame of the menus and framed tables: corners and lines from row 2
// to bottom_row over all 80 columns, in RuleFg on RuleBg (left in force).
void DrawDoubleFrame(Session& s, int bottom_row);

}  // namespace vlx
