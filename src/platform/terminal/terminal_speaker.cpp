// Ringing the terminal's bell through curses.
#include "platform/terminal/terminal_speaker.h"

#include <curses.h>

namespace vlx {

void TerminalSpeaker::Beep() { beep(); }

}  // namespace vlx
