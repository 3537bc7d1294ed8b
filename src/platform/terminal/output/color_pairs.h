// Curses colour pairs, made on first use. Pair 0 is light grey on black
// (set as the terminal's assumed default), so every other combination of
// sixteen foregrounds and eight backgrounds fits the 63 pairs that even a
// small eight-colour terminal offers once foregrounds fold to eight.
#pragma once

#include <array>

namespace vlx {

class ColorPairs {
 public:
  // Makes pair 0 light grey on black; call once after start_color.
  void Start();
  // The pair number for curses colours fg (0-15) on bg (0-7); pair 0 when
  // the terminal has run out of pairs.
  short PairFor(short fg, short bg);

 private:
  std::array<std::array<short, 8>, 16> pairs_{};  // 0 = not made yet
  short next_pair_ = 1;
};

}  // namespace vlx
