// The graphics surface as text, for terminals that cannot show pixels.
// Each 8 x 8 cell that still holds exactly the character printed there
// shows as that character; every other cell shows as a braille pattern of
// eight dots, one for each 4-wide, 2-tall block of its pixels, lit when any
// pixel of the block is. A cell with nothing lit shows as a blank.
#pragma once

#include <array>

#include "console/frame.h"

namespace vlx {

using TextViewRow = std::array<char32_t, kColumns>;
using TextView = std::array<TextViewRow, kRows>;

// The braille pattern (U+2800 and its dot bits) for the cell at row, column
// (1-based) of a 640 x 200 plane.
char32_t BrailleForCell(const PixelPlane& pixels, int row, int column);

// An ASCII character that looks most like a braille pattern, for a
// terminal that cannot show braille: ' ' for no dot, '#' for seven or
// eight, '|' for dots in one column, '-' for one dot row across both
// columns ('_' for the lowest row), '/' and '\\' for the diagonals, else
// '\'' for dots only in the upper half, '.' only in the lower, ':' for both.
char AsciiForBraille(char32_t braille);

// The whole graphics frame as 25 rows of 80 Unicode characters. The
// character of an intact cell is taken from the frame's cell codes.
TextView SurfaceTextView(const Frame& frame);

}  // namespace vlx
