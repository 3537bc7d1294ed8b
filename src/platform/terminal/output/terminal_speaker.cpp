// Ringing the terminal's bell through the display.
#include "platform/terminal/output/terminal_speaker.h"

namespace vlx {

void TerminalSpeaker::Beep() { display_.RingBell(); }

}  // namespace vlx
