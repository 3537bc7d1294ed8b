// Writes rows of glyphs with PC colours into the curses screen, at the
// top left, in the terminal's character set. It remembers what it wrote
// and makes curses cells only for the cells that changed, so a typed key
// costs a few cells rather than the whole screen; curses in turn sends
// only what differs from the terminal when the screen is refreshed.
#pragma once

#include <array>

#include "console/frame.h"
#include "platform/terminal/output/color_mapping.h"
#include "platform/terminal/output/color_pairs.h"
#include "platform/terminal/output/terminal_charset.h"

namespace vlx {

using GlyphRow = std::array<char32_t, kColumns>;

class CellPainter {
 public:
  // Call once curses has started (colours, character set).
  explicit CellPainter(ColorDepth depth);
  // The bar colours of the frames to come (they matter without colours).
  void SetBars(BarColors bars);
  // Row (0-based) of glyphs, each in the colours of its cell.
  void PaintRow(int row, const GlyphRow& glyphs, const CellRow& colors);
  // Row (0-based) of glyphs, all in foreground fg on background bg.
  void PaintRow(int row, const GlyphRow& glyphs, int fg, int bg);
  // Forgets what was written, after the curses screen was erased.
  void Forget();

 private:
  struct PaintedCell {
    char32_t glyph = 0;
    int fg = -1;
    int bg = -1;
    bool operator==(const PaintedCell&) const = default;
  };
  using PaintedRow = std::array<PaintedCell, kColumns>;

  // Writes the cells of row that differ from what is there.
  void PaintChanges(int row, const PaintedRow& cells);
  // The curses cell for glyph in the PC colours fg on bg.
  void MakeCell(cchar_t& out, const PaintedCell& cell);

  ColorDepth depth_;
  TerminalCharset charset_;
  attr_t blink_attr_;
  BarColors bars_{};
  ColorPairs pairs_;
  std::array<PaintedRow, kRows> painted_{};
};

}  // namespace vlx
