#include "console/console.h"

#include <algorithm>
#include <utility>

namespace vlx {
namespace {

constexpr int kLastScrollRow = 24;

bool IsTabStop(int column) { return column % 8 == 1; }

}  // namespace

Console::Console(std::function<void()> bell) : bell_(std::move(bell)) { ClearScreen(); }

void Console::ClearScreen() {
  const Cell blank{32, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  for (auto& row : cells_) row.fill(blank);
  cursor_.row = 1;
  cursor_.column = 1;
  wrap_pending_ = false;
  if (surface_ != nullptr) surface_->ClearSurface();
}

void Console::SetColors(int foreground, int background) {
  fg_ = std::clamp(foreground, 0, 31);
  bg_ = std::clamp(background, 0, 15);
}

void Console::MoveCursor(int row, int column) {
  cursor_.row = std::clamp(row, 1, kRows);
  cursor_.column = std::clamp(column, 1, kColumns);
  wrap_pending_ = false;
}

void Console::SetCursorVisible(bool visible) { cursor_.visible = visible; }

void Console::PutText(std::string_view text) {
  for (char c : text) WriteCode(static_cast<unsigned char>(c));
}

// Acts on one character: a control code, or a glyph drawn at the cursor.
void Console::WriteCode(unsigned char code) {
  switch (code) {
    case 7:
      if (bell_) bell_();
      return;
    case 9:
      Tab();
      return;
    case 10:
    case 13:
      EndLine();
      return;
    case 11:
      MoveCursor(1, 1);
      return;
    case 12:
      ClearScreen();
      return;
    case 28:
      wrap_pending_ = false;
      if (cursor_.column < kColumns) {
        ++cursor_.column;
      } else if (cursor_.row < kLastScrollRow) {
        ++cursor_.row;
        cursor_.column = 1;
      }
      return;
    case 29:
      wrap_pending_ = false;
      if (cursor_.column > 1) {
        --cursor_.column;
      } else if (cursor_.row > 1) {
        --cursor_.row;
        cursor_.column = kColumns;
      }
      return;
    case 30:
      wrap_pending_ = false;
      if (cursor_.row > 1) --cursor_.row;
      return;
    case 31:
      wrap_pending_ = false;
      if (cursor_.row < kLastScrollRow) ++cursor_.row;
      return;
    default:
      DrawGlyph(code);
  }
}

// Draws one glyph and advances; after column 80 rows 1-23 wrap at once,
// rows 24 and 25 leave the wrap pending until something follows.
void Console::DrawGlyph(unsigned char code) {
  ResolvePendingWrap();
  if (recording_ != nullptr) Record(cursor_.row, cursor_.column);
  cells_[cursor_.row - 1][cursor_.column - 1] =
      Cell{code, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  if (surface_ != nullptr) surface_->PrintGlyph(cursor_.row, cursor_.column, code);
  if (cursor_.column < kColumns) {
    ++cursor_.column;
  } else if (cursor_.row < kLastScrollRow) {
    ++cursor_.row;
    cursor_.column = 1;
  } else {
    wrap_pending_ = true;
  }
}

// A pending wrap scrolls rows 1-24 and continues at row 24, column 1.
void Console::ResolvePendingWrap() {
  if (!wrap_pending_) return;
  wrap_pending_ = false;
  ScrollUp();
  cursor_.row = kLastScrollRow;
  cursor_.column = 1;
}

// Moves rows 2-24 up one row; row 24 becomes blank in the current colours.
void Console::ScrollUp() {
  ++scrolls_;
  std::move(cells_.begin() + 1, cells_.begin() + kLastScrollRow, cells_.begin());
  cells_[kLastScrollRow - 1].fill(
      Cell{32, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)});
}

// Adds a drawn cell to the recording unless it is there already.
void Console::Record(int row, int column) {
  const DrawnPlace place{row, column, scrolls_};
  if (std::find(recording_->begin(), recording_->end(), place) == recording_->end()) {
    recording_->push_back(place);
  }
}

// Writes the cells directly, so the cursor and a pending wrap stay as they are.
void Console::BlankPlaces(const DrawnPlaces& places) {
  const Cell blank{32, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  for (const DrawnPlace& place : places) {
    // Row 25 never scrolls; rows 1-24 have moved up once per scroll since.
    const int row =
        place.row == kRows ? kRows : place.row - static_cast<int>(scrolls_ - place.scrolls);
    if (row < 1) continue;
    cells_[row - 1][place.column - 1] = blank;
    if (surface_ != nullptr) surface_->PrintGlyph(row, place.column, ' ');
  }
}

void Console::EndLine() {
  if (wrap_pending_ || cursor_.row >= kLastScrollRow) {
    wrap_pending_ = false;
    ScrollUp();
    cursor_.row = kLastScrollRow;
  } else {
    ++cursor_.row;
  }
  cursor_.column = 1;
}

// Blanks up to the next stop (9, 17, ... 73); from column 73 on, the rest of
// the row, which wraps to column 1 of the next row.
void Console::Tab() {
  const int start_row = cursor_.row;
  do {
    DrawGlyph(' ');
  } while (!wrap_pending_ && cursor_.row == start_row && !IsTabStop(cursor_.column));
}

void Console::TabTo(int column) {
  column = std::clamp(column, 1, kColumns);
  if (wrap_pending_ || cursor_.column >= column) {
    EndLine();
    for (int i = 1; i < column; ++i) DrawGlyph(' ');
    return;
  }
  while (cursor_.column < column) DrawGlyph(' ');
}

// One column back: onto a pending-wrap cell, or to column 80 of the row above.
void Console::StepBack() {
  if (wrap_pending_) {
    wrap_pending_ = false;
  } else if (cursor_.column > 1) {
    --cursor_.column;
  } else if (cursor_.row > 1) {
    --cursor_.row;
    cursor_.column = kColumns;
  }
}

void Console::TakeBack() {
  StepBack();
  DrawGlyph(' ');
  StepBack();
}

void Console::AttachSurface(SurfacePrinter* surface) { surface_ = surface; }

Frame Console::Snapshot(BarColors bars) const {
  Frame frame;
  frame.cells = cells_;
  frame.cursor = cursor_;
  frame.bars = bars;
  frame.graphics = surface_ != nullptr;
  if (surface_ != nullptr) surface_->DescribeInto(frame);
  return frame;
}

}  // namespace vlx
