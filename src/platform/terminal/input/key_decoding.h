// Turning what the terminal sends into the program's keys. Input is
// either a character or a curses key code; each becomes a key, a request
// to the front end (end, quit, suspend, repaint) or nothing.
#pragma once

#include <cstdint>

#include "toolkit/platform.h"

namespace vlx {

enum class InputAction {
  kKey,        // a key for the program's queue
  kInterrupt,  // Ctrl+C: end the program
  kQuit,       // Ctrl+\: end the program as SIGQUIT does
  kSuspend,    // Ctrl+Z: stop until the shell continues us
  kResize,     // the terminal changed size: repaint in full
  kIgnore,     // nothing the program can use
};

struct DecodedInput {
  InputAction action = InputAction::kIgnore;
  Key key{};
  bool operator==(const DecodedInput&) const = default;
};

// Decodes one input: is_key_code is true for a curses key code.
DecodedInput DecodeTerminalInput(bool is_key_code, std::uint32_t value);

}  // namespace vlx
