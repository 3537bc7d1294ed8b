// Lazily made curses colour pairs.
#include "platform/terminal/output/color_pairs.h"

#include <curses.h>

namespace vlx {

void ColorPairs::Start() {
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  pairs_ = {};
  next_pair_ = 1;
}

short ColorPairs::PairFor(short fg, short bg) {
  fg &= 15;
  bg &= 7;
  if (fg == COLOR_WHITE && bg == COLOR_BLACK) return 0;
  short& pair = pairs_[fg][bg];
  if (pair != 0) return pair;
  // Failures are not cached: the slot stays 0 and a later call tries again. With COLORS at 8,
  // foregrounds 8-15 end here and show as pair 0.
  if (next_pair_ >= COLOR_PAIRS || fg >= COLORS) return 0;
  if (init_pair(next_pair_, fg, bg) == ERR) return 0;
  pair = next_pair_++;
  return pair;
}

}  // namespace vlx
