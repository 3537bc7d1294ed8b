// The browser's keys as the program's: a KeyboardEvent's `key` value (a
// name such as "Enter" or "ArrowUp", or the character typed) to the same
// character or PC scan code the terminal front end gives for that key.
#pragma once

#include <optional>
#include <string_view>

#include "toolkit/key.h"

namespace vlx {

// The key for a `key` value, or nothing for keys the program has no use
// for (modifiers alone, dead keys, characters outside code page 437).
// Shift matters only for Tab: Shift+Tab is the PC's back tab.
std::optional<Key> KeyForBrowserKey(std::string_view key, bool shift);

}  // namespace vlx
