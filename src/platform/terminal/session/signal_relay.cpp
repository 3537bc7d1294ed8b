// The self-pipe signal relay and the async-signal-safe terminal reset.
#include "platform/terminal/session/signal_relay.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/terminal/output/terminal_write.h"

namespace vlx {
namespace {

// Signals the front end reacts to and carries on: resize, continue, stop.
constexpr std::array kNoticedSignals = {SIGWINCH, SIGCONT, SIGTSTP};
// Signals that only ask the program to end (their default action ends the
// process, and nothing is wrong with the program itself): the front end
// restores the terminal in order at its next wait and ends by the signal.
constexpr std::array kEndingSignals = {
    SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
    SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
// Signals that mostly mean the program itself went wrong (or was made to
// by a debugger or a forbidden system call): the handler restores the
// terminal at once, since returning to the faulting code is no use.
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// Every ending signal: the fixed ones above and the real-time signals, whose
// numbers are known only at run time.
template <typename Visit>
void ForEachEndingSignal(Visit visit) {
  for (int sig : kEndingSignals) visit(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) visit(sig);
}

// State shared with the handlers: only sig_atomic_t flags, plain arrays
// and file descriptors, set before the handlers can see them.
int g_pipe_read = -1;
int g_pipe_write = -1;
volatile std::sig_atomic_t g_resized = 0;
volatile std::sig_atomic_t g_continued = 0;
volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_ending = 0;

volatile std::sig_atomic_t g_reset_armed = 0;
int g_reset_fd = -1;
std::array<char, 512> g_reset_bytes{};
std::size_t g_reset_length = 0;
termios g_reset_modes{};

std::array<struct sigaction, NSIG> g_previous{};
bool g_relay_exists = false;

// Every relayed signal: the noticed ones and the ending ones.
sigset_t RelayedSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kNoticedSignals) sigaddset(&set, sig);
  ForEachEndingSignal([&set](int sig) { sigaddset(&set, sig); });
  return set;
}

// Makes handler catch sig; the earlier action goes to previous if given.
// While one relayed signal is handled the others wait, so that a second
// ending signal never interrupts the first one's handler halfway.
void SetHandler(int sig, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action{};
  action.sa_handler = handler;
  action.sa_mask = RelayedSignals();
  action.sa_flags = SA_RESTART;
  sigaction(sig, &action, previous);
}

// Sets sig back to its default action, unblocks it and raises it.
void RaiseWithDefaultAction(int sig) {
  SetHandler(sig, SIG_DFL, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
}

// Wakes the key wait; keeps errno as the interrupted code had it.
void WakeMainLoop() {
  const int saved_errno = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t written = write(g_pipe_write, &byte, 1);
  errno = saved_errno;
}

void OnRelayedSignal(int sig) {
  switch (sig) {
    case SIGWINCH: g_resized = 1; break;
    case SIGCONT: g_continued = 1; break;
    case SIGTSTP: g_stop = 1; break;
    default:  // an ending signal
      if (g_ending != 0) {
        // Asked twice: the program is not reaching its key wait.
        SignalRelay::EmergencyReset();
        RaiseWithDefaultAction(sig);
        return;
      }
      g_ending = sig;
      break;
  }
  WakeMainLoop();
}

void OnFatalSignal(int sig) {
  SignalRelay::EmergencyReset();
  RaiseWithDefaultAction(sig);
}

// Restores the terminal on exit() paths that skip the orderly restore.
void ResetAtExit() { SignalRelay::EmergencyReset(); }

}  // namespace

SignalRelay::SignalRelay() {
  if (g_relay_exists) throw std::logic_error("only one SignalRelay may exist");
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot create signal pipe");
  g_pipe_read = fds[0];
  g_pipe_write = fds[1];
  g_resized = 0;
  g_continued = 0;
  g_stop = 0;
  g_ending = 0;
  g_relay_exists = true;
  // Registered once per process; it does nothing while no reset is armed.
  static const bool at_exit_registered = (std::atexit(ResetAtExit), true);
  (void)at_exit_registered;
  for (int sig : kNoticedSignals) Install(sig, OnRelayedSignal);
  ForEachEndingSignal([this](int sig) { InstallEnding(sig); });
  for (int sig : kFatalSignals) Install(sig, OnFatalSignal);
}

SignalRelay::~SignalRelay() {
  for (int sig : kNoticedSignals) Uninstall(sig);
  ForEachEndingSignal([this](int sig) { Uninstall(sig); });
  for (int sig : kFatalSignals) Uninstall(sig);
  ClearEmergencyReset();
  close(g_pipe_read);
  close(g_pipe_write);
  g_pipe_read = g_pipe_write = -1;
  g_relay_exists = false;
}

void SignalRelay::Install(int sig, void (*handler)(int)) {
  SetHandler(sig, handler, &g_previous[sig]);
}

void SignalRelay::InstallEnding(int sig) {
  Install(sig, OnRelayedSignal);
  // An ending signal our parent told us to ignore (nohup, a background
  // job) stays ignored.
  if (g_previous[sig].sa_handler == SIG_IGN) sigaction(sig, &g_previous[sig], nullptr);
}

void SignalRelay::Uninstall(int sig) { sigaction(sig, &g_previous[sig], nullptr); }

int SignalRelay::wake_fd() const { return g_pipe_read; }

PendingSignals SignalRelay::Take() {
  std::array<char, 64> sink;
  while (read(g_pipe_read, sink.data(), sink.size()) > 0) {
  }
  PendingSignals pending;
  pending.resized = g_resized != 0;
  pending.continued = g_continued != 0;
  pending.stop_requested = g_stop != 0;
  pending.ending_signal = g_ending;
  g_resized = 0;
  g_continued = 0;
  g_stop = 0;
  // g_ending stays set: a second ending signal then ends at once.
  return pending;
}

void SignalRelay::SetEmergencyReset(int fd, std::string_view bytes, const termios& modes) {
  g_reset_armed = 0;
  g_reset_length = std::min(bytes.size(), g_reset_bytes.size());
  std::memcpy(g_reset_bytes.data(), bytes.data(), g_reset_length);
  g_reset_fd = fd;
  g_reset_modes = modes;
  g_reset_armed = 1;
}

void SignalRelay::ClearEmergencyReset() { g_reset_armed = 0; }

void SignalRelay::EmergencyReset() {
  if (g_reset_armed == 0) return;
  g_reset_armed = 0;
  WriteFully(g_reset_fd, {g_reset_bytes.data(), g_reset_length});
  tcsetattr(g_reset_fd, TCSAFLUSH, &g_reset_modes);
}

SignalRelay::Hold::Hold() {
  const sigset_t relayed = RelayedSignals();
  sigprocmask(SIG_BLOCK, &relayed, &previous_);
}

SignalRelay::Hold::~Hold() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

int SignalRelay::EndingSignal() const { return g_ending; }

void SignalRelay::StopProcess() {
  RaiseWithDefaultAction(SIGTSTP);
  // Here once continued (or at once if the stop was not allowed).
  SetHandler(SIGTSTP, OnRelayedSignal, nullptr);
}

void SignalRelay::EndBy(int sig) {
  RaiseWithDefaultAction(sig);
  // Still here (the signal did not end us): end as if it had.
  std::_Exit(128 + sig);
}

}  // namespace vlx
