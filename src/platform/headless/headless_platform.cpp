/*
 * Takes scripted keys and counts virtual time; Wait and Sleep end a run by throwing through the
 * program.
 */
#include "platform/headless/headless_platform.h"

#include <cmath>

namespace vlx {

std::optional<Key> HeadlessKeyboard::Poll() {
  if (keys_.empty()) return more_ ? more_->Next() : std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

Key HeadlessKeyboard::Wait() {
  const std::optional<Key> key = Poll();
  if (!key) throw ScriptEnded{};
  return *key;
}

void VirtualClock::Sleep(double seconds) {
  // The negated test also turns away NaN.
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  // With a stop at 10 and 9.5 elapsed, Sleep(2) leaves exactly 10 and throws.
  if (stop_after_ && elapsed_ + seconds >= *stop_after_) {
    elapsed_ = *stop_after_;
    throw StopTimeReached{};
  }
  elapsed_ += seconds;
}

}  // namespace vlx
