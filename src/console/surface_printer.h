// The graphics surface as the console sees it. While the graphics screen is
// shown, every character the console writes is also drawn into its 8 x 8
// cell of the surface, and clearing the console clears the surface. The
// graphics layer implements this; the console only holds a pointer.
#pragma once

#include <cstdint>

#include "console/frame.h"

namespace vlx {

class SurfacePrinter {
 public:
  virtual ~SurfacePrinter() = default;
  // Replaces the 8 x 8 cell at row, column (1-based) with the glyph of code.
  virtual void PrintGlyph(int row, int column, std::uint8_t code) = 0;
  // Turns every pixel to background.
  virtual void ClearSurface() = 0;
  // Fills the frame's pixel pointer and glyph_intact flags.
  virtual void DescribeInto(Frame& frame) const = 0;
};

}  // namespace vlx
