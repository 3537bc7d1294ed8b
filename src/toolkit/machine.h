// The session's side of the platform: keys, the speaker, the clock, and the
// display that is handed the console's frame whenever the program waits.
#pragma once

#include <optional>

#include "console/console.h"
#include "toolkit/color_scheme.h"
#include "toolkit/platform.h"

namespace vlx {

class Machine {
 public:
  // Frames show console with the bar colours of scheme; both must outlive this.
  Machine(Platform& platform, const Console& console, const ColorScheme& scheme);

  // The next queued key, or nothing; returns at once.
  std::optional<Key> PollKey();
  // Presents the frame, then blocks until a key comes; the front end is
  // told what the wait accepts.
  Key WaitKey(const KeyWait& wait = {});
  void Beep();
  // Presents the frame, then waits; keys typed meanwhile stay queued.
  void Delay(double seconds);
  // Seconds since midnight.
  double TimeOfDay();

  // What the display would be handed now.
  Frame CurrentFrame() const;

 private:
  void Present();

  Platform& platform_;
  const Console& console_;
  const ColorScheme& scheme_;
};

}  // namespace vlx
