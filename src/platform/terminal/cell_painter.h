// Writes rows of glyphs with PC colours into the curses screen, at the
// top left. Curses keeps what was sent before, so only cells that differ
// reach the terminal when the screen is refreshed.
#pragma once

#include <array>

#include "platform/terminal/color_mapping.h"
#include "platform/terminal/color_pairs.h"
#include "shell/frame.h"

namespace vlx {

using GlyphRow = std::array<char32_t, kColumns>;

class CellPainter {
 public:
  explicit CellPainter(ColorDepth depth);
  // Row (0-based) of glyphs, each in the colours of its cell.
  void PaintRow(int row, const GlyphRow& glyphs, const CellRow& colors);
  // Row (0-based) of glyphs, all in foreground fg on background bg.
  void PaintRow(int row, const GlyphRow& glyphs, int fg, int bg);

 private:
  // The curses cell for glyph in the PC colours fg on bg.
  void MakeCell(cchar_t& out, char32_t glyph, int fg, int bg);

  ColorDepth depth_;
  ColorPairs pairs_;
};

}  // namespace vlx
