// Presenting frames with curses.
#include "platform/terminal/output/terminal_display.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cstring>

#include "platform/cp437.h"

namespace vlx {
namespace {

bool CanHideCursor() {
  const char* civis = tigetstr(const_cast<char*>("civis"));
  return civis != nullptr && civis != reinterpret_cast<const char*>(-1);
}

}  // namespace

TerminalDisplay::TerminalDisplay(TerminalSession& session,
                                 std::unique_ptr<GraphicsPresenter> graphics)
    : session_(session),
      graphics_(std::move(graphics)),
      painter_(NoColorRequested() ? ColorDepth::kNone : session.color_depth()),
      can_hide_cursor_(CanHideCursor()) {
  if (!graphics_) graphics_ = std::make_unique<TextGraphicsPresenter>();
  // Frames wait anyway while keys are queued; curses' own look for typed
  // keys in the middle of a refresh would cost system calls and leave a
  // frame half sent.
  typeahead(-1);
}

void TerminalDisplay::Present(const Frame& frame) {
  last_ = frame;
  if (frame.graphics && frame.pixels != nullptr) {
    last_pixels_ = *frame.pixels;
    last_.pixels = &last_pixels_;
  } else {
    last_.pixels = nullptr;
  }
  have_frame_ = true;
  frame_pending_ = true;
}

void TerminalDisplay::ShowPending() {
  if (frame_pending_) Show(false);
  if (bell_pending_) {
    beep();
    bell_pending_ = false;
  }
}

void TerminalDisplay::Repaint() { Show(true); }

// Draws the last frame; full redraws every cell of the terminal.
void TerminalDisplay::Show(bool full) {
  frame_pending_ = false;
  if (full) {
    werase(stdscr);
    painter_.Forget();
    clearok(curscr, TRUE);
  }
  if (!session_.LargeEnough()) {
    ShowEnlargeRequest();
    return;
  }
  if (showing_request_) {
    werase(stdscr);
    painter_.Forget();
    showing_request_ = false;
  }
  if (!have_frame_) {
    Refresh();
    return;
  }
  const bool was_graphics = graphics_shown_;
  painter_.SetBars(last_.bars);
  if (last_.graphics) {
    graphics_->Paint(last_, painter_);
    ShowCursor(false);
  } else {
    if (graphics_shown_) graphics_->Hide();
    PaintText();
    const CursorState& cursor = last_.cursor;
    ShowCursor(cursor.visible);
    if (cursor.visible) {
      wmove(stdscr, std::clamp(cursor.row, 1, kRows) - 1, std::clamp(cursor.column, 1, kColumns) - 1);
    }
  }
  graphics_shown_ = last_.graphics;
  Refresh();
  if (graphics_shown_) graphics_->AfterRefresh(full || !was_graphics);
}

// One line asking for a larger terminal, in place of the screen.
void TerminalDisplay::ShowEnlargeRequest() {
  if (graphics_shown_) graphics_->Hide();
  graphics_shown_ = false;
  werase(stdscr);
  painter_.Forget();
  mvwaddnstr(stdscr, 0, 0, kEnlargeRequest, std::min<int>(COLS, std::strlen(kEnlargeRequest)));
  ShowCursor(false);
  showing_request_ = true;
  Refresh();
}

void TerminalDisplay::PaintText() {
  GlyphRow glyphs;
  for (int row = 0; row < kRows; ++row) {
    const CellRow& cells = last_.cells[row];
    for (int column = 0; column < kColumns; ++column) glyphs[column] = Cp437ToUnicode(cells[column].code);
    painter_.PaintRow(row, glyphs, cells);
  }
}

// Shows or hides the cursor; a hidden one is not moved, to save bytes. A
// terminal that cannot hide it (a VT100) has it parked after each frame
// in the bottom right corner, which no key bar reaches, rather than left
// wherever the last change was drawn.
void TerminalDisplay::ShowCursor(bool visible) {
  const int wanted = visible ? 1 : 0;
  const bool park = !visible && !can_hide_cursor_;
  leaveok(stdscr, visible || park ? FALSE : TRUE);
  if (park) wmove(stdscr, std::min(LINES, kRows) - 1, std::min(COLS, kColumns) - 1);
  if (wanted == cursor_visibility_) return;
  curs_set(wanted);
  cursor_visibility_ = wanted;
}

void TerminalDisplay::Refresh() {
  wnoutrefresh(stdscr);
  doupdate();
}

}  // namespace vlx
