// The web front end: the page's keys queued for the program, the page's
// speaker and clock, and frames painted on the page's canvas. The program
// runs on the page's one thread and gives the page control whenever it
// waits (Asyncify), so a wait is a plain call that returns later.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "toolkit/platform.h"

namespace vlx {

class WebKeyboard : public Keyboard {
 public:
  // Tells the page which keys to offer as buttons.
  void Expect(const KeyWait& wait) override;
  std::optional<Key> Poll() override;
  // Gives the page control until a key is queued, then takes it.
  Key Wait() override;
  // Queues a key typed on the page or handed over by its script.
  void Push(Key key);
  // How many waits for a key there have been.
  long Waits() const { return waits_; }

 private:
  std::deque<Key> keys_;
  long waits_ = 0;
};

class WebSpeaker : public Speaker {
 public:
  void Beep() override;
  long Beeps() const { return beeps_; }
  void ResetCount() { beeps_ = 0; }

 private:
  long beeps_ = 0;
};

// Thrown out of a sleep that the page cut short.
struct SleepInterrupted {};

class WebClock : public Clock {
 public:
  double TimeOfDay() override;
  // Throws SleepInterrupted once Interrupt was called, after this sleep or
  // at the next.
  void Sleep(double seconds) override;
  void Interrupt() { interrupted_ = true; }

 private:
  bool interrupted_ = false;
};

// Paints each frame; before it does, an observer (the colour file's copy
// in the page's storage) may look at what the program has done.
class WebDisplay : public Display {
 public:
  using Observer = std::function<void()>;
  explicit WebDisplay(Observer before_paint) : before_paint_(std::move(before_paint)) {}
  void Present(const Frame& frame) override;

 private:
  Observer before_paint_;
  // Code, foreground and background of every cell, row by row.
  std::array<std::uint8_t, kRows * kColumns * 3> cells_{};
};

// The four together.
struct WebPlatform {
  explicit WebPlatform(WebDisplay::Observer before_paint) : display(std::move(before_paint)) {}
  WebKeyboard keyboard;
  WebSpeaker speaker;
  WebClock clock;
  WebDisplay display;
  Platform platform{keyboard, speaker, clock, display};
};

}  // namespace vlx
