// Ringing the terminal's bell through the display.
#include "platform/terminal/terminal_speaker.h"

namespace vlx {

void TerminalSpeaker::Beep() { display_.RingBell(); }

}  // namespace vlx
