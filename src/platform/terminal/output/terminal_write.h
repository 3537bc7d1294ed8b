// Writing bytes straight to the terminal, past curses: the pixel pictures,
// the start-up questions and the emergency reset of a dying process.
#pragma once

#include <cstddef>
#include <string_view>

namespace vlx {

// Writes all of bytes to fd, retrying after signals; false if the
// terminal stopped taking them. Async-signal-safe.
bool WriteFully(int fd, std::string_view bytes);

}  // namespace vlx
