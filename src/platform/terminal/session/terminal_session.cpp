// Starting and restoring curses on the terminal.
#include "platform/terminal/session/terminal_session.h"

#include <curses.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "console/frame.h"
#include "platform/terminal/output/terminal_write.h"
#include "platform/terminal/session/terminal_environment.h"

namespace vlx {
namespace {

constexpr const char kPushKeyboardProtocol[] = "\x1b[>1u";  // disambiguate keys
constexpr const char kPopKeyboardProtocol[] = "\x1b[<u";
constexpr int kLightGrey = 7;
constexpr int kBlack = 0;

// Glyphs go out in the character set of the user's locale, which is the
// terminal's (see terminal_charset.h).
void UseLocaleCharacters() { std::setlocale(LC_CTYPE, ""); }

// Whether the terminal has string capability name.
bool HasCapability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}

// Appends a terminfo string, without padding marks.
void AppendWithoutPadding(std::string& out, const char* value) {
  if (value == nullptr) return;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
}

// Appends terminfo string capability name, without padding marks.
void AppendCapability(std::string& out, const char* name) {
  if (HasCapability(name)) AppendWithoutPadding(out, tigetstr(const_cast<char*>(name)));
}

// Appends capability name with one numeric parameter.
void AppendCapability(std::string& out, const char* name, int parameter) {
  if (HasCapability(name)) AppendWithoutPadding(out, tiparm(tigetstr(const_cast<char*>(name)), parameter));
}

// Without an alternate screen the last frame would stay under the shell:
// the bytes that clear it to light grey on black, the attributes reset.
// screen has one only with altscreen on, and cannot be asked: there the
// clearing goes out on the alternate screen, before leaving it, so that
// with altscreen on the shell's screen comes back and without it the grey
// screen stays.
std::string FinalScreen(bool inside_screen) {
  std::string out;
  if (HasCapability("smcup") && !inside_screen) return out;
  AppendCapability(out, "sgr0");
  AppendCapability(out, "setaf", kLightGrey);
  AppendCapability(out, "setab", kBlack);
  AppendCapability(out, "clear");
  AppendCapability(out, "op");
  return out;
}

}  // namespace

TerminalSession::TerminalSession(int fd, bool owns_fd)
    : fd_(fd), owns_fd_(owns_fd), input_(fd, EscapeDelayMs()) {}

std::unique_ptr<TerminalSession> TerminalSession::Open(std::string& error) {
  int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  bool owns = true;
  if (fd < 0) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
      error = "no terminal to run in (use --headless to run without one)";
      return nullptr;
    }
    fd = STDIN_FILENO;
    owns = false;
  }
  std::unique_ptr<TerminalSession> session(new TerminalSession(fd, owns));
  if (!session->Start(nullptr, error)) return nullptr;
  return session;
}

std::unique_ptr<TerminalSession> TerminalSession::OpenOn(int fd, const char* term_type,
                                                         std::string& error) {
  std::unique_ptr<TerminalSession> session(new TerminalSession(fd, false));
  if (!session->Start(term_type, error)) return nullptr;
  return session;
}

bool TerminalSession::Start(const char* term_type, std::string& error) {
  // Held until the reset for the program's state is armed.
  const SignalRelay::Hold hold;
  if (tcgetattr(fd_, &saved_modes_) != 0) {
    error = "cannot read the terminal's settings";
    return false;
  }
  UseLocaleCharacters();
  // Both streams share the descriptor; curses reads and writes it itself.
  out_ = fdopen(dup(fd_), "w");
  in_ = fdopen(dup(fd_), "r");
  if (out_ == nullptr || in_ == nullptr) {
    error = "cannot open the terminal";
    return false;
  }
  screen_ = newterm(term_type, out_, in_);
  if (screen_ != nullptr) {
    set_term(screen_);
    active_ = true;
  }
  // Every screen is drawn by moving the cursor: a terminal must be able to.
  if (screen_ == nullptr || !HasCapability("cup")) {
    const char* name = term_type != nullptr ? term_type : std::getenv("TERM");
    error = std::string("cannot drive terminal type \"") + (name != nullptr ? name : "") +
            "\" (unknown, or it cannot move the cursor)";
    Restore();
    return false;
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  if (has_colors()) start_color();
  depth_ = DepthForColors(COLORS, has_colors());
  const char* term = term_type != nullptr ? term_type : std::getenv("TERM");
  final_on_alternate_screen_ = InsideScreen(std::getenv("TMUX"), std::getenv("STY"), term);
  final_screen_ = FinalScreen(final_on_alternate_screen_);
  ArmEmergencyReset();
  return true;
}

// Prepares the bytes that undo curses' changes if we die abruptly.
void TerminalSession::ArmEmergencyReset() {
  std::string reset;
  for (const char* name : {"sgr0", "op", "cnorm", "rmkx"}) AppendCapability(reset, name);
  // The protocol lives with the screen it was pushed on: popped first.
  if (keyboard_protocol_) reset += kPopKeyboardProtocol;
  if (final_on_alternate_screen_) reset += final_screen_;
  AppendCapability(reset, "rmcup");
  if (!final_on_alternate_screen_) reset += final_screen_;
  signals_.SetEmergencyReset(fd_, reset, saved_modes_);
}

TerminalSession::~TerminalSession() {
  Restore();
  if (screen_ != nullptr) delscreen(screen_);
  if (out_ != nullptr) std::fclose(out_);
  if (in_ != nullptr) std::fclose(in_);
  if (owns_fd_) close(fd_);
}

void TerminalSession::Leave() {
  if (keyboard_protocol_) WriteFully(fd_, kPopKeyboardProtocol);
  endwin();
  tcsetattr(fd_, TCSADRAIN, &saved_modes_);
}

// Leaves curses for good: the saved modes back, the screen cleared where
// no alternate screen keeps the shell's. The emergency reset stays armed
// until all of that is done.
void TerminalSession::Restore() {
  const SignalRelay::Hold hold;
  if (active_) {
    active_ = false;
    if (final_on_alternate_screen_) WriteFully(fd_, final_screen_);
    Leave();
    if (!final_on_alternate_screen_) WriteFully(fd_, final_screen_);
  }
  signals_.ClearEmergencyReset();
}

// The pop is armed before the push goes out, so that a signal arriving in
// between still leaves the terminal without the protocol.
void TerminalSession::UseKeyboardProtocol() {
  const SignalRelay::Hold hold;
  if (keyboard_protocol_ || !active_) return;
  keyboard_protocol_ = true;
  ArmEmergencyReset();
  if (!WriteFully(fd_, kPushKeyboardProtocol)) {
    keyboard_protocol_ = false;
    ArmEmergencyReset();
  }
}

bool TerminalSession::LargeEnough() const { return LINES >= kRows && COLS >= kColumns; }

void TerminalSession::UpdateSize() {
  winsize size{};
  if (ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    resize_term(size.ws_row, size.ws_col);
  }
}

// While stopped the terminal is the shell's, and no reset is armed: an
// ending signal then finds nothing to undo.
void TerminalSession::Suspend() {
  {
    const SignalRelay::Hold hold;
    Leave();
    signals_.ClearEmergencyReset();
  }
  signals_.StopProcess();
  const SignalRelay::Hold hold;
  // Ended while stopped: the terminal is given back already.
  if (const int sig = signals_.EndingSignal()) {
    active_ = false;
    signals_.EndBy(sig);
  }
  // Continued: the reset is armed before curses takes the terminal again
  // (the alternate screen first, keypad mode), then the keyboard protocol
  // is pushed on it once more.
  ArmEmergencyReset();
  UpdateSize();
  doupdate();
  keypad(stdscr, TRUE);
  if (keyboard_protocol_) WriteFully(fd_, kPushKeyboardProtocol);
}

// Held from here on: a later ending signal waits for the restore, and the
// process ends by the first one.
void TerminalSession::EndBy(int sig) {
  const SignalRelay::Hold hold;
  Restore();
  signals_.EndBy(sig);
}

}  // namespace vlx
