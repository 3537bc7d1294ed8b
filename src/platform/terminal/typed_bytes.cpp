// Splitting raw typed bytes into characters and curses key codes.
#include "platform/terminal/typed_bytes.h"

#include <curses.h>

#include <algorithm>
#include <cwchar>
#include <string>

namespace vlx {

// The shortest match is the one: curses also takes a longer text that
// merely begins with a key's sequence as that key.
std::pair<std::size_t, int> KeySequenceAt(std::string_view bytes) {
  for (std::size_t length = 2; length <= std::min(bytes.size(), kLongestKeySequence); ++length) {
    const std::string candidate(bytes.substr(0, length));
    const int code = key_defined(candidate.c_str());
    if (code > 0) return {length, code};
  }
  return {0, 0};
}

std::vector<TypedInput> SplitTypedBytes(std::string_view bytes) {
  std::vector<TypedInput> inputs;
  std::mbstate_t state{};
  while (!bytes.empty()) {
    if (bytes[0] == '\x1b') {
      const auto [length, code] = KeySequenceAt(bytes);
      if (length > 0) {
        inputs.push_back({true, static_cast<std::uint32_t>(code)});
        bytes.remove_prefix(length);
        continue;
      }
    }
    wchar_t character = 0;
    const std::size_t used = std::mbrtowc(&character, bytes.data(), bytes.size(), &state);
    if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
      state = {};
      bytes.remove_prefix(1);  // not a character: dropped
      continue;
    }
    inputs.push_back({false, static_cast<std::uint32_t>(character)});
    bytes.remove_prefix(used == 0 ? 1 : used);
  }
  return inputs;
}

}  // namespace vlx
