/*
 * Lets drawing code run with no real devices, turns a wait for a key into an exception, and copies
 * out the finished pixels.
 */
#include "commands/offscreen_session.h"

#include <stdexcept>

namespace vlx {

OffscreenSession::OffscreenSession() : session_(platform_, no_topics_) {}

Key OffscreenSession::NoKeys::Wait() {
  throw std::logic_error("a picture drawn off screen waited for a key");
}

std::optional<PixelPlane> OffscreenSession::Pixels() const {
  const Frame frame = session_.console.Snapshot();
  if (!frame.graphics || frame.pixels == nullptr) return std::nullopt;
  return *frame.pixels;
}

}  // namespace vlx
