/*
 * Passes key, sound and time requests on to the platform, and hands the display a fresh console
 * snapshot before either call that blocks, so that what was printed is seen during the wait.
 */
#include "toolkit/machine.h"

#include <algorithm>

namespace vlx {

Machine::Machine(Platform& platform, const Console& console, const ColorScheme& scheme)
    : platform_(platform), console_(console), scheme_(scheme) {}

std::optional<Key> Machine::PollKey() { return platform_.keyboard.Poll(); }

Key Machine::WaitKey(const KeyWait& wait) {
  // Announced before the frame is handed over, so the front end knows the accepted keys when it
  // draws.
  platform_.keyboard.Expect(wait);
  Present();
  return platform_.keyboard.Wait();
}

void Machine::Beep() { platform_.speaker.Beep(); }

void Machine::Delay(double seconds) {
  Present();
  platform_.clock.Sleep(seconds);
}

double Machine::TimeOfDay() { return platform_.clock.TimeOfDay(); }

// The scheme is read at each call, so a changed bar colour shows in the next frame.
Frame Machine::CurrentFrame() const {
  // Clamped as Console::SetColors clamps what the bars are drawn in.
  const BarColors bars{
      static_cast<std::uint8_t>(std::clamp(ColorNumber(scheme_[Slot::BarFg]), 0, 31)),
      static_cast<std::uint8_t>(std::clamp(ColorNumber(scheme_[Slot::BarBg]), 0, 15))};
  return console_.Snapshot(bars);
}

void Machine::Present() { platform_.display.Present(CurrentFrame()); }

}  // namespace vlx
