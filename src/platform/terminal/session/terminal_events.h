// The front end's one place of waiting. It sleeps in ppoll on the
// terminal and the signal pipe, so a waiting program uses no CPU, and on
// waking it moves typed keys into the key queue in typing order and deals
// with signals: a resize or continue repaints the screen, Ctrl+Z
// suspends, Ctrl+C, Ctrl+\ and the ending signals restore the terminal
// and end. A held Esc byte shortens the wait to its Esc delay. The
// display shows the frame it holds only just before a sleep, and a key
// wait sleeps only once the queued keys are used up.
#pragma once

#include <time.h>

#include <deque>

#include "platform/terminal/input/key_decoding.h"
#include "platform/terminal/output/terminal_display.h"
#include "platform/terminal/session/terminal_session.h"
#include "toolkit/platform.h"

namespace vlx {

class TerminalEvents {
 public:
  TerminalEvents(TerminalSession& session, TerminalDisplay& display);

  // Takes in whatever has arrived, without waiting.
  void Pump();
  // Waits until the key queue holds a key.
  void WaitForKey();
  // Waits until the monotonic clock reaches deadline.
  void WaitUntil(const timespec& deadline);
  std::deque<Key>& keys() { return keys_; }

 private:
  // Sleeps until input, a signal, timeout (nullptr: none) or the end of
  // a held Esc's delay.
  void WaitForActivity(const timespec* timeout);
  void HandleSignals();
  void ReadKeys();
  void Act(InputAction action, const Key& key);
  void Suspend();

  TerminalSession& session_;
  TerminalDisplay& display_;
  std::deque<Key> keys_;
};

}  // namespace vlx
