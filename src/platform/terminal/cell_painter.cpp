// Painting glyph rows into curses' screen.
#include "platform/terminal/cell_painter.h"

#include <curses.h>

namespace vlx {

CellPainter::CellPainter(ColorDepth depth) : depth_(depth) {
  // Without colours pairs_ is never started, and MakeCell gives each cell pair 0 instead of asking
  // for one.
  if (depth_ != ColorDepth::kNone) pairs_.Start();
}

void CellPainter::MakeCell(cchar_t& out, char32_t glyph, int fg, int bg) {
  const CellLook look = LookOf(fg, bg, depth_);
  const short pair = depth_ == ColorDepth::kNone ? 0 : pairs_.PairFor(look.fg, look.bg);
  // setcchar expects a wide string ended by a null, hence the second element.
  const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
  setcchar(&out, text, look.attrs, pair, nullptr);
}

void CellPainter::PaintRow(int row, const GlyphRow& glyphs, const CellRow& colors) {
  std::array<cchar_t, kColumns> line{};
  for (int column = 0; column < kColumns; ++column) {
    MakeCell(line[column], glyphs[column], colors[column].fg, colors[column].bg);
  }
  // Copies the finished cells without moving on the cursor or wrapping, and cuts the row at the
  // right edge of a narrower screen.
  mvwadd_wchnstr(stdscr, row, 0, line.data(), kColumns);
}

void CellPainter::PaintRow(int row, const GlyphRow& glyphs, int fg, int bg) {
  std::array<cchar_t, kColumns> line{};
  for (int column = 0; column < kColumns; ++column) MakeCell(line[column], glyphs[column], fg, bg);
  mvwadd_wchnstr(stdscr, row, 0, line.data(), kColumns);
}

}  // namespace vlx
