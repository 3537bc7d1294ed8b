// One curses session on the user's terminal, from start to restore.
// Opening it saves the terminal's modes, takes over the signals, and
// starts curses in raw mode without echo, in keypad mode and on the
// alternate screen where the terminal has one, so that afterwards the
// terminal shows what it showed before; where it has none, the program
// ends on a cleared light grey on black screen. The keyboard protocol,
// once the terminal has said it speaks it, is pushed and popped with the
// alternate screen. Every way out restores it all: destruction, EndBy
// (Ctrl+C, Ctrl+backslash and every signal that asks the program to
// end), exit(), and fatal signals (through the signal relay).
// Inside screen, which may ignore the alternate screen, the grey screen
// is drawn before leaving it.
#pragma once

#include <termios.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/terminal/input/terminal_input.h"
#include "platform/terminal/output/color_mapping.h"
#include "platform/terminal/session/signal_relay.h"

struct screen;

namespace vlx {

class TerminalSession {
 public:
  // The controlling terminal (/dev/tty, else standard input and output
  // when both are terminals); nullptr with a one-line reason if none.
  static std::unique_ptr<TerminalSession> Open(std::string& error);
  // A session on terminal fd (kept open by the caller) of the given
  // terminfo type, e.g. a pseudo-terminal in a benchmark.
  static std::unique_ptr<TerminalSession> OpenOn(int fd, const char* term_type,
                                                 std::string& error);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // The descriptor keys are read from.
  int input_fd() const { return fd_; }
  // Keys and answers from the terminal.
  TerminalInput& input() { return input_; }
  SignalRelay& signals() { return signals_; }
  ColorDepth color_depth() const { return depth_; }
  // Whether the terminal has room for the 80 x 25 screen.
  bool LargeEnough() const;

  // Takes the terminal's new size after a resize.
  void UpdateSize();
  // Gives the terminal back, stops like Ctrl+Z, and takes it again when
  // continued; the caller repaints.
  void Suspend();
  // Restores the terminal and ends the process by signal sig.
  [[noreturn]] void EndBy(int sig);
  // Has the terminal report keys by the kitty keyboard protocol, Esc as
  // a sequence of its own (it answered the query); once only.
  void UseKeyboardProtocol();

 private:
  TerminalSession(int fd, bool owns_fd);
  bool Start(const char* term_type, std::string& error);
  void ArmEmergencyReset();
  // Gives the terminal back to the shell's modes, the keyboard first.
  void Leave();
  void Restore();

  int fd_;
  bool owns_fd_;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  screen* screen_ = nullptr;
  termios saved_modes_{};
  ColorDepth depth_ = ColorDepth::kNone;
  bool active_ = false;
  bool keyboard_protocol_ = false;
  std::string final_screen_;  // what clears the screen at the end, if needed
  bool final_on_alternate_screen_ = false;  // cleared before leaving it (screen)
  SignalRelay signals_;
  TerminalInput input_;
};

}  // namespace vlx
