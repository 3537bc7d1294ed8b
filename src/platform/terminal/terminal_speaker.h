// The beep as the terminal's bell.
#pragma once

#include "shell/platform.h"

namespace vlx {

class TerminalSpeaker : public Speaker {
 public:
  // Rings the bell (or flashes where the terminal has no bell).
  void Beep() override;
};

}  // namespace vlx
