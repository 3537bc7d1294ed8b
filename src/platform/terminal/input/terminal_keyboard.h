// Keys typed at the terminal, queued in typing order.
#pragma once

#include "platform/terminal/session/terminal_events.h"
#include "toolkit/platform.h"

namespace vlx {

class TerminalKeyboard : public Keyboard {
 public:
  explicit TerminalKeyboard(TerminalEvents& events) : events_(events) {}
  std::optional<Key> Poll() override;
  Key Wait() override;

 private:
  TerminalEvents& events_;
};

}  // namespace vlx
