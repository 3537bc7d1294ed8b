// The console: 25 rows x 80 columns of code page 437 cells, a cursor and
// the current colour pair, with every rule of writing, wrapping, scrolling,
// tabbing and control characters. Rows and columns are 1-based. Rows 1-24
// scroll; row 25 never does. The console knows no keyboard or display: it
// rings a bell it is given, and whoever presents takes Snapshot().
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "console/frame.h"
#include "console/surface_printer.h"

namespace vlx {

// Where a glyph was drawn: its row and column then, and how many times rows
// 1-24 had scrolled, so that the cell can be found again after scrolling.
struct DrawnPlace {
  int row;
  int column;
  std::int64_t scrolls;
  bool operator==(const DrawnPlace&) const = default;
};
using DrawnPlaces = std::vector<DrawnPlace>;

class Console {
 public:
  // bell is rung by the control code 7; without one that code does nothing.
  explicit Console(std::function<void()> bell = {});

  // Blanks all 25 rows in the current colours; cursor to row 1, column 1.
  void ClearScreen();
  // Makes the pair current for what is written and cleared afterwards.
  void SetColors(int foreground, int background);
  // Moves the cursor and cancels a pending wrap.
  void MoveCursor(int row, int column);
  // Shows or hides the text cursor.
  void SetCursorVisible(bool visible);
  // Writes the bytes of text as code page 437 characters at the cursor.
  void PutText(std::string_view text);
  // Goes to column 1 of the next row, scrolling from row 24 or 25.
  void EndLine();
  // Writes blanks up to column n, on the next row if already at or past it.
  void TabTo(int column);
  // Takes back the glyph before the cursor: a step back (onto a pending-wrap
  // cell, or to column 80 of the row above), a blank, a step back again.
  void TakeBack();

  // While places is set, the place of every glyph drawn is added to it
  // (once per place); nullptr stops the recording.
  void RecordDrawnPlaces(DrawnPlaces* places) { recording_ = places; }
  // Blanks, in the current colours, the cells of the places where they stand
  // now; places scrolled off the top are skipped. The cursor does not move.
  void BlankPlaces(const DrawnPlaces& places);

  int CursorRow() const { return cursor_.row; }
  // A pending wrap reports column 80, the cell last written.
  int CursorColumn() const { return cursor_.column; }
  bool CursorVisible() const { return cursor_.visible; }

  // Routes printing and clearing to a graphics surface (nullptr: text again).
  void AttachSurface(SurfacePrinter* surface);
  bool GraphicsShown() const { return surface_ != nullptr; }

  const Cell& At(int row, int column) const { return cells_[row - 1][column - 1]; }
  const CellGrid& Cells() const { return cells_; }
  // The frame with bars named in the colours given.
  Frame Snapshot(BarColors bars = {}) const;

 private:
  void WriteCode(unsigned char code);
  void DrawGlyph(unsigned char code);
  void ResolvePendingWrap();
  void ScrollUp();
  void Tab();
  void StepBack();
  void Record(int row, int column);

  std::function<void()> bell_;
  CellGrid cells_{};
  CursorState cursor_{};
  bool wrap_pending_ = false;
  int fg_ = 7;
  int bg_ = 0;
  SurfacePrinter* surface_ = nullptr;
  std::int64_t scrolls_ = 0;
  DrawnPlaces* recording_ = nullptr;
};

}  // namespace vlx
