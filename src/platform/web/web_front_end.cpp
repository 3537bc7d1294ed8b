/*
 * Carries the toolkit's keyboard, speaker, clock and display over to the page calls. Keys enter a
 * first-in, first-out queue through Push, typically while Wait or Sleep has given the page
 * control, and leave it through Poll or Wait.
 */
#include "platform/web/web_front_end.h"

#include "platform/web/page_calls.h"

namespace vlx {

void WebKeyboard::Expect(const KeyWait& wait) { page::Expect(wait); }

std::optional<Key> WebKeyboard::Poll() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

Key WebKeyboard::Wait() {
  // Counted before the program suspends, so InTitleScreens is already false while the first wait
  // lasts.
  ++waits_;
  page::KeyWanted();
  while (keys_.empty()) page::AwaitKey();
  // The loop ends only with a key queued, so Poll has a value here.
  const Key key = *Poll();
  page::KeyTaken(key);
  return key;
}

void WebKeyboard::Push(Key key) {
  keys_.push_back(key);
  page::KeyQueued();
}

void WebSpeaker::Beep() {
  ++beeps_;
  page::Beep();
}

double WebClock::TimeOfDay() { return page::TimeOfDay(); }

void WebClock::Sleep(double seconds) {
  page::Sleep(seconds);
  if (!interrupted_) return;
  // Cleared before the throw, so one Interrupt ends one sleep; the next run's sleeps pass
  // normally.
  interrupted_ = false;
  throw SleepInterrupted{};
}

void WebDisplay::Present(const Frame& frame) {
  if (before_paint_) before_paint_();
  std::size_t i = 0;
  for (const CellRow& row : frame.cells) {
    for (const Cell& cell : row) {
      cells_[i++] = cell.code;
      cells_[i++] = cell.fg;
      cells_[i++] = cell.bg;
    }
  }
  // Null unless the frame is in graphics mode and has pixels; the cells are handed over either
  // way.
  const std::uint8_t* pixels = frame.graphics && frame.pixels ? frame.pixels->data() : nullptr;
  page::Paint(cells_.data(), frame.cursor.row, frame.cursor.column, frame.cursor.visible, pixels);
}

}  // namespace vlx
