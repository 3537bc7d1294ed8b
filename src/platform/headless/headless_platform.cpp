/*
 * Keys are handed out in script order, and time is only a sum of the delays asked for; an
 * exhausted script or the stop time ends the run by an exception.
 */
#include "platform/headless/headless_platform.h"

#include <cmath>

namespace vlx {

std::optional<Key> HeadlessKeyboard::Poll() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

Key HeadlessKeyboard::Wait() {
  if (keys_.empty()) throw ScriptEnded{};
  return *Poll();
}

void VirtualClock::Sleep(double seconds) {
  // Written as a negation so that NaN, which fails every comparison, is ignored too.
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  if (stop_after_ && elapsed_ + seconds >= *stop_after_) {
    elapsed_ = *stop_after_;
    throw StopTimeReached{};
  }
  elapsed_ += seconds;
}

}  // namespace vlx
