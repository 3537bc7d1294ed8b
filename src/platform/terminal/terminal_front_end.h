// The terminal front end: the session, its display, keyboard, speaker and
// clock, handed to the program as one Platform.
#pragma once

#include <memory>
#include <string>

#include "platform/terminal/input/terminal_keyboard.h"
#include "platform/terminal/output/graphics_detection.h"
#include "platform/terminal/output/terminal_display.h"
#include "platform/terminal/output/terminal_speaker.h"
#include "platform/terminal/session/terminal_clock.h"
#include "platform/terminal/session/terminal_events.h"
#include "platform/terminal/session/terminal_session.h"
#include "toolkit/platform.h"

namespace vlx {

struct TerminalOptions {
  TerminalGraphics graphics = TerminalGraphics::kAuto;
};

class TerminalFrontEnd {
 public:
  // A front end on session; graphics frames through graphics (nullptr:
  // the text rendering).
  TerminalFrontEnd(std::unique_ptr<TerminalSession> session,
                   std::unique_ptr<GraphicsPresenter> graphics = nullptr);
  // The four parts for the program; valid while this object lives.
  Platform platform() { return {keyboard_, speaker_, clock_, display_}; }
  TerminalDisplay& display() { return display_; }

 private:
  std::unique_ptr<TerminalSession> session_;
  TerminalDisplay display_;
  TerminalEvents events_;
  TerminalKeyboard keyboard_;
  TerminalSpeaker speaker_;
  TerminalClock clock_;
};

// Takes over the controlling terminal and asks it the start-up questions
// (the keyboard protocol; for kAuto the pixel graphics it speaks, except
// inside a multiplexer, which would show or keep the graphics query:
// there graphics are text). Returns at once; the answers are taken in as
// they arrive. nullptr and a one-line reason in error when there is no
// terminal. Destroying the result restores the terminal.
std::unique_ptr<TerminalFrontEnd> OpenTerminal(const TerminalOptions& options, std::string& error);
// The same on an open session (a pseudo-terminal in tests and benchmarks).
std::unique_ptr<TerminalFrontEnd> OpenTerminalOn(std::unique_ptr<TerminalSession> session,
                                                 const TerminalOptions& options);

}  // namespace vlx
