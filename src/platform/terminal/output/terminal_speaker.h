// The beep as the terminal's bell, rung with the next frame shown: many
// beeps between two frames ring it once.
#pragma once

#include "platform/terminal/output/terminal_display.h"
#include "toolkit/platform.h"

namespace vlx {

class TerminalSpeaker : public Speaker {
 public:
  explicit TerminalSpeaker(TerminalDisplay& display) : display_(display) {}
  // Asks for the bell (a flash where the terminal has no bell).
  void Beep() override;

 private:
  TerminalDisplay& display_;
};

}  // namespace vlx
