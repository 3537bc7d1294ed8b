// A session with nothing behind it, for drawing a picture to a file: no
// keys, no sound, a clock that stands still, a display that shows nothing.
#pragma once

#include <optional>

#include "toolkit/platform.h"
#include "toolkit/session.h"

namespace vlx {

class OffscreenSession {
 public:
  OffscreenSession();
  OffscreenSession(const OffscreenSession&) = delete;
  OffscreenSession& operator=(const OffscreenSession&) = delete;

  Session& session() { return session_; }
  // The graphics surface as it stands, or nothing in text mode.
  std::optional<PixelPlane> Pixels() const;

 private:
  // Waiting for a key would wait for ever: it fails instead.
  class NoKeys : public Keyboard {
   public:
    std::optional<Key> Poll() override { return std::nullopt; }
    Key Wait() override;
  };
  class Silence : public Speaker {
   public:
    void Beep() override {}
  };
  class StillClock : public Clock {
   public:
    double TimeOfDay() override { return 0; }
    void Sleep(double) override {}
  };
  class Nowhere : public Display {
   public:
    void Present(const Frame&) override {}
  };

  NoKeys keyboard_;
  Silence speaker_;
  StillClock clock_;
  Nowhere display_;
  Platform platform_{keyboard_, speaker_, clock_, display_};
  TopicTable no_topics_;
  Session session_;
};

}  // namespace vlx
