// Bytes typed at the terminal that were read before curses saw them (while
// the start-up questions were answered), split into what curses would have
// read: characters, and key codes for the terminal's key sequences.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace vlx {

// No key sequence of a terminal is longer than this many bytes.
inline constexpr std::size_t kLongestKeySequence = 32;

struct TypedInput {
  bool is_key_code = false;  // value is a curses key code, else a character
  std::uint32_t value = 0;
  bool operator==(const TypedInput&) const = default;
};

// The length and curses key code of the terminal key sequence at the
// start of bytes, or {0, 0}.
std::pair<std::size_t, int> KeySequenceAt(std::string_view bytes);

// Splits bytes using the current curses terminal's key sequences and the
// locale's multibyte characters; bytes that form no character are dropped.
std::vector<TypedInput> SplitTypedBytes(std::string_view bytes);

}  // namespace vlx
