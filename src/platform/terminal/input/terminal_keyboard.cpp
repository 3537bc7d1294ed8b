// Taking keys out of the terminal's queue.
#include "platform/terminal/input/terminal_keyboard.h"

namespace vlx {

// Both methods take the oldest key from the queue events_ holds; Poll pumps only when it is empty,
// and Wait needs WaitForKey to leave one there.
std::optional<Key> TerminalKeyboard::Poll() {
  auto& keys = events_.keys();
  if (keys.empty()) events_.Pump();
  if (keys.empty()) return std::nullopt;
  const Key key = keys.front();
  keys.pop_front();
  return key;
}

Key TerminalKeyboard::Wait() {
  events_.WaitForKey();
  auto& keys = events_.keys();
  const Key key = keys.front();
  keys.pop_front();
  return key;
}

}  // namespace vlx
