// The outside world as four small interfaces. The program asks for keys,
// beeps, time and showing a frame; the terminal and headless front ends
// answer. Nothing above this header knows which front end is running.
#pragma once

#include <optional>

#include "console/frame.h"
#include "toolkit/key.h"

namespace vlx {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The next queued key, or nothing when none is waiting.
  virtual std::optional<Key> Poll() = 0;
  // Blocks until a key is queued and takes it.
  virtual Key Wait() = 0;
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Starts a short tone and returns at once.
  virtual void Beep() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight.
  virtual double TimeOfDay() = 0;
  // Waits that many seconds; keys typed meanwhile stay queued.
  virtual void Sleep(double seconds) = 0;
};

class Display {
 public:
  virtual ~Display() = default;
  // Shows the frame; called whenever the program is about to wait.
  virtual void Present(const Frame& frame) = 0;
};

// The four together, as handed to the program.
struct Platform {
  Keyboard& keyboard;
  Speaker& speaker;
  Clock& clock;
  Display& display;
};

}  // namespace vlx
