// Keys reported as escape sequences that the terminal's description may
// not name: the cursor and function keys in their CSI and SS3 forms
// (CSI A, CSI 1 P, CSI 15 ~, SS3 A, the Linux console's CSI [ A), the
// keypad in application mode (SS3 p for 0, SS3 M for Enter), and CSI u
// reports of the kitty keyboard protocol (CSI 27 u for Esc, CSI 99;5 u for
// Ctrl+C, keypad keys from 57399 up); tests/terminal_tables/*.keys lists
// what every terminal sends. Each becomes what a terminal without the
// protocol would have sent, so that every key keeps the code it has there:
// a character (Ctrl+letter as its control character, Alt as Esc before the
// key) or a curses key code. Keys with modifiers that have no such form
// are dropped, as curses drops them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vlx {

// A key as a terminal without the keyboard protocol delivers it.
struct LegacyInput {
  bool is_key_code = false;  // value is a curses key code, else a character
  std::uint32_t value = 0;
  bool operator==(const LegacyInput&) const = default;
};

// The keys a complete escape sequence (ESC included) reports; none for an
// answer to a question or a sequence that is no key.
std::vector<LegacyInput> DecodeKeyReport(std::string_view sequence);

}  // namespace vlx
