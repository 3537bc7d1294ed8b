// Wall-clock time of day and real sleeping that keeps the terminal
// responsive: keys typed meanwhile are queued, a resize repaints,
// Ctrl+C ends.
#pragma once

#include "platform/terminal/session/terminal_events.h"
#include "toolkit/platform.h"

namespace vlx {

class TerminalClock : public Clock {
 public:
  explicit TerminalClock(TerminalEvents& events) : events_(events) {}
  // Local time since midnight, in seconds with fractions.
  double TimeOfDay() override;
  // Sleeps; nothing for zero, negative or not-a-number seconds.
  void Sleep(double seconds) override;

 private:
  TerminalEvents& events_;
};

}  // namespace vlx
