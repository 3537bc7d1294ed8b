// PC colour numbers as curses colours and attributes. The PC orders its
// eight base colours blue-green-red as bits 0-2, curses red-green-blue,
// so the numbers differ; brightness is bit 3 on both sides where the
// terminal has sixteen colours, and bold where it has only eight.
#pragma once

#include <curses.h>

namespace vlx {

enum class ColorDepth {
  kNone,     // monochrome: only attributes
  kEight,    // eight colours: bright foregrounds in bold
  kSixteen,  // sixteen or more colours
};

// How one cell's colours look on the terminal.
struct CellLook {
  short fg = COLOR_WHITE;
  short bg = COLOR_BLACK;
  attr_t attrs = A_NORMAL;
  bool operator==(const CellLook&) const = default;
};

// The depth to use for a terminal that reports this many colours.
ColorDepth DepthForColors(int colors, bool has_colors);

// The curses colour (0-7) of a PC base colour (0-7).
short CursesBaseColor(int pc_color);

// The look of a cell with foreground 0-31 and background 0-15; other
// values are taken modulo those ranges.
CellLook LookOf(int fg, int bg, ColorDepth depth);

}  // namespace vlx
