// Signals for a full-screen terminal program. Handlers only note what
// arrived and write one byte to a pipe (the self-pipe trick), so the key
// wait, which also watches that pipe, wakes at once and the front end
// deals with the signal outside the handler: repaint after a resize or a
// continue, stop for Ctrl+Z, restore the terminal and end for every other
// signal whose default action ends the process (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGUSR1, SIGALRM, the real-time signals and the like). A second
// ending signal before the first was dealt with, and any fatal signal
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS), restore the
// terminal inside the handler with async-signal-safe calls only (write of
// prepared bytes, tcsetattr) and then end the process by the same signal.
// SIGPIPE and SIGXFSZ are not taken here: the program ignores them, so a
// failed write is an error it handles. One relay exists at a time.
//
// A typed Ctrl+C or Ctrl+\ becomes a real signal whenever the terminal is
// in the shell's modes (between giving the terminal back for Ctrl+Z and
// taking it again, or while it is being restored), so two ending signals
// close together are usual, not rare. Every change of the terminal's
// state is therefore made while the relayed signals are held back (Hold),
// and the emergency reset always matches the state the terminal is in:
// a handler never runs inside curses, and never finds the terminal in the
// program's state with no reset armed.
#pragma once

#include <termios.h>

#include <csignal>
#include <string_view>

namespace vlx {

// What arrived since the last look.
struct PendingSignals {
  bool resized = false;      // SIGWINCH
  bool continued = false;    // SIGCONT
  bool stop_requested = false;  // SIGTSTP
  int ending_signal = 0;     // the first ending signal (SIGINT, SIGTERM...), else 0
};

class SignalRelay {
 public:
  // Holds back the relayed signals (resize, continue, stop and every
  // ending signal) while it exists; they arrive once it is gone.
  class Hold {
   public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    sigset_t previous_;
  };

  // Opens the pipe and installs the handlers.
  SignalRelay();
  // Puts the earlier handlers back and closes the pipe.
  ~SignalRelay();
  SignalRelay(const SignalRelay&) = delete;
  SignalRelay& operator=(const SignalRelay&) = delete;

  // Readable whenever a signal has arrived that Take has not yet reported.
  int wake_fd() const;
  // Empties the pipe and reports (and forgets) what arrived.
  PendingSignals Take();

  // What to write to terminal fd, and which modes to set back, if the
  // process dies without the orderly restore. bytes is copied (at most
  // a few hundred are kept).
  void SetEmergencyReset(int fd, std::string_view bytes, const termios& modes);
  // Forgets the emergency reset (the terminal was restored in order).
  void ClearEmergencyReset();
  // Writes the emergency reset now if one is set, then forgets it.
  static void EmergencyReset();

  // Stops the process as Ctrl+Z does; returns once it is continued.
  // Called without a Hold, so that signals sent meanwhile are noted.
  void StopProcess();
  // The ending signal that has arrived and not yet ended the process, or 0.
  int EndingSignal() const;
  // Ends the process by sig with that signal's default action.
  [[noreturn]] void EndBy(int sig);

 private:
  void Install(int sig, void (*handler)(int));
  void InstallEnding(int sig);
  void Uninstall(int sig);
};

}  // namespace vlx
