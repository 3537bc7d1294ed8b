// The graphics surface as text, for terminals without pixel graphics:
// a cell that still holds the glyph printed there shows as that
// character, every other cell as a braille pattern of its 8 x 8 pixels
// (two columns by four rows of dots, each dot standing for a block of
// 4 x 2 pixels and lit when any pixel of the block is lit).
#pragma once

#include <array>

#include "shell/frame.h"

namespace vlx {

using TextView = std::array<std::array<char32_t, kColumns>, kRows>;

// The braille character for the 8 x 8 pixels of cell (row, column), 0-based.
char32_t BrailleOfCell(const PixelPlane& pixels, int row, int column);

// The whole graphics frame as characters; blanks when it has no pixels.
TextView SurfaceTextView(const Frame& frame);

}  // namespace vlx
