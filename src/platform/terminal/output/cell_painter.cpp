// Painting glyph rows into curses' screen.
#include "platform/terminal/output/cell_painter.h"

#include <curses.h>

#include <cstring>

namespace vlx {

CellPainter::CellPainter(ColorDepth depth)
    : depth_(depth),
      charset_(TerminalCharset::OfLocale()),
      // Without blink the terminal shows blinking text bold.
      blink_attr_((term_attrs() & WA_BLINK) != 0 ? A_BLINK : A_BOLD) {
  if (depth_ != ColorDepth::kNone) {
    pairs_.Start();
  } else if (has_colors()) {
    // NO_COLOR on a colour terminal: the terminal's own colours, never set.
    assume_default_colors(-1, -1);
  }
}

void CellPainter::SetBars(BarColors bars) {
  if (bars == bars_) return;
  bars_ = bars;
  // The bars decide the look only without colours.
  if (depth_ == ColorDepth::kNone) Forget();
}

void CellPainter::Forget() { painted_.fill({}); }

void CellPainter::MakeCell(cchar_t& out, const PaintedCell& cell) {
  const bool blank = cell.glyph == U' ';  // code 0 shows as a space too
  const CellLook look = depth_ == ColorDepth::kNone
                            ? MonochromeLookOf(cell.fg, cell.bg, blank, bars_, blink_attr_)
                            : LookOf(cell.fg, cell.bg, depth_);
  const short pair = depth_ == ColorDepth::kNone ? 0 : pairs_.PairFor(look.fg, look.bg);
  const TerminalGlyph glyph = charset_.Translate(cell.glyph);
  const wchar_t text[2] = {glyph.character, L'\0'};
  setcchar(&out, text, look.attrs | glyph.attrs, pair, nullptr);
}

void CellPainter::PaintChanges(int row, const PaintedRow& cells) {
  PaintedRow& painted = painted_[row];
  // Most rows are as they were; PaintedCell has no padding.
  if (std::memcmp(cells.data(), painted.data(), sizeof cells) == 0) return;
  std::array<cchar_t, kColumns> line;  // only the changed cells are made
  int column = 0;
  while (column < kColumns) {
    if (cells[column] == painted[column]) {
      ++column;
      continue;
    }
    const int first = column;
    for (; column < kColumns && cells[column] != painted[column]; ++column) {
      MakeCell(line[column], cells[column]);
      painted[column] = cells[column];
    }
    mvwadd_wchnstr(stdscr, row, first, &line[first], column - first);
  }
}

void CellPainter::PaintRow(int row, const GlyphRow& glyphs, const CellRow& colors) {
  PaintedRow cells;
  for (int column = 0; column < kColumns; ++column) {
    cells[column] = {glyphs[column], colors[column].fg, colors[column].bg};
  }
  PaintChanges(row, cells);
}

void CellPainter::PaintRow(int row, const GlyphRow& glyphs, int fg, int bg) {
  PaintedRow cells;
  for (int column = 0; column < kColumns; ++column) cells[column] = {glyphs[column], fg, bg};
  PaintChanges(row, cells);
}

}  // namespace vlx
