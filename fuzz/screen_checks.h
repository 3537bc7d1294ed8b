// Checks the fuzzer and the soak make on every frame the program shows.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "console/frame.h"

namespace vlx::fuzz {

// A word "inf", "nan" or "infinity", as C++ prints values that are not
// numbers, shown anywhere on screen.
inline std::optional<std::string> NonNumberOnScreen(const Frame& frame) {
  for (const CellRow& row : frame.cells) {
    std::string word;
    for (int i = 0; i <= kColumns; ++i) {
      const unsigned char c = i < kColumns ? row[i].code : ' ';
      if (std::isalpha(c)) {
        word += static_cast<char>(c);
        continue;
      }
      if (word == "inf" || word == "nan" || word == "infinity") return word;
      word.clear();
    }
  }
  return std::nullopt;
}

// Lower-case f and a are typed as F and A: then no entry the user types can
// spell the lower-case words "inf" and "nan" that C++ prints for values that
// are not numbers, and any such word on screen came from the program.
inline std::uint8_t Typeable(std::uint8_t c) {
  return c == 'f' || c == 'a' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
}

// Stops the run with the screen on standard error when it shows such a word.
inline void AbortOnNonNumber(const Frame& frame) {
  const auto bad = NonNumberOnScreen(frame);
  if (!bad) return;
  std::fprintf(stderr, "screen shows \"%s\"\n", bad->c_str());
  for (const CellRow& row : frame.cells) {
    std::string text;
    for (const Cell& cell : row) {
      text += cell.code >= 32 && cell.code < 127 ? static_cast<char>(cell.code) : '?';
    }
    std::fprintf(stderr, "|%s|\n", text.c_str());
  }
  std::abort();
}

// Notices a run that lets a long stretch of virtual time pass without
// taking a key: a wait that never ends, or a loop of delays.
class HangWatch {
 public:
  bool Stuck(double elapsed, std::size_t keys_left) {
    if (keys_left != keys_left_) {
      keys_left_ = keys_left;
      since_ = elapsed;
      return false;
    }
    return elapsed - since_ > kLimit;
  }
  double Limit() const { return kLimit; }

 private:
  static constexpr double kLimit = 600;
  std::size_t keys_left_ = static_cast<std::size_t>(-1);
  double since_ = 0;
};

}  // namespace vlx::fuzz
