// The terminal front end: the session, its display, keyboard, speaker and
// clock, handed to the program as one Platform.
#pragma once

#include <memory>
#include <string>

#include "platform/terminal/terminal_clock.h"
#include "platform/terminal/terminal_display.h"
#include "platform/terminal/terminal_events.h"
#include "platform/terminal/terminal_keyboard.h"
#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_speaker.h"
#include "shell/platform.h"

namespace vlx {

class TerminalFrontEnd {
 public:
  explicit TerminalFrontEnd(std::unique_ptr<TerminalSession> session);
  // The four parts for the program; valid while this object lives.
  Platform platform() { return {keyboard_, speaker_, clock_, display_}; }

 private:
  std::unique_ptr<TerminalSession> session_;
  TerminalDisplay display_;
  TerminalEvents events_;
  TerminalKeyboard keyboard_;
  TerminalSpeaker speaker_;
  TerminalClock clock_;
};

// Takes over the controlling terminal; nullptr and a one-line reason in
// error when there is none. Destroying the result restores the terminal.
std::unique_ptr<TerminalFrontEnd> OpenTerminal(std::string& error);

}  // namespace vlx
