// The outside world as four small interfaces. The program asks for keys,
// beeps, time and showing a frame; the terminal and headless front ends
// answer. Nothing above this header knows which front end is running.
#pragma once

#include <optional>
#include <vector>

#include "console/frame.h"
#include "toolkit/key.h"

namespace vlx {

// What the program's next wait for a key accepts, for a front end that
// offers those keys as buttons (a touch screen); the others ignore it.
struct KeyWait {
  enum class Kind {
    Keys,    // one of keys; others are refused or ignored
    AnyKey,  // any key; keys lists those that do something of their own
    Number,  // a number typed on the line editor
    Text,    // a line of text
  };
  // A key, with the screen cell where what it does is shown (a menu
  // item's letter), or row 0.
  struct Choice {
    Key key;
    int row = 0;
    int column = 0;
  };
  Kind kind = Kind::AnyKey;
  std::vector<Choice> keys;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Told before each Wait what that wait accepts.
  virtual void Expect(const KeyWait& wait) { (void)wait; }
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
