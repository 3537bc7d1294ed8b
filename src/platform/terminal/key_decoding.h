// Turning what curses reads from the terminal into the program's keys.
// get_wch gives either a character (status OK) or a curses key code
// (status KEY_CODE_YES); each becomes a key, a request to the front end
// (end, suspend, repaint) or nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "shell/platform.h"

namespace vlx {

enum class InputAction {
  kKey,        // a key for the program's queue
  kInterrupt,  // Ctrl+C: end the program
  kSuspend,    // Ctrl+Z: stop until the shell continues us
  kResize,     // the terminal changed size: repaint in full
  kIgnore,     // nothing the program can use
};

struct DecodedInput {
  InputAction action = InputAction::kIgnore;
  Key key{};
  bool operator==(const DecodedInput&) const = default;
};

// Decodes one get_wch result: is_key_code is true for KEY_CODE_YES.
DecodedInput DecodeTerminalInput(bool is_key_code, std::uint32_t value);

// The code page 437 code above 127 that shows the Unicode character c.
std::optional<std::uint8_t> Cp437CodeOf(char32_t c);

}  // namespace vlx
