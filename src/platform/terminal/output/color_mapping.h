// PC colour numbers as curses colours and attributes. The PC orders its
// eight base colours blue-green-red as bits 0-2, curses red-green-blue,
// so the numbers differ; brightness is bit 3 on both sides where the
// terminal has sixteen colours, and bold where it has only eight. Without
// colours (a monochrome terminal, or NO_COLOR set) cells are told apart by
// their role instead: the bars reversed, blinking text blinking, the rest
// plain.
#pragma once

#include <curses.h>

#include "console/frame.h"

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

// Whether the user asked for no colours: NO_COLOR set and not empty.
bool NoColorRequested();

// The curses colour (0-7) of a PC base colour (0-7).
short CursesBaseColor(int pc_color);

// The look of a cell with foreground 0-31 and background 0-15; other
// values are taken modulo those ranges. kNone knows no bars: see below.
CellLook LookOf(int fg, int bg, ColorDepth depth);

// The look of a cell without colours: reversed when it belongs to a bar
// (a bar whose foreground equals its background counts as none), blink_attr
// (A_BLINK, or A_BOLD where the terminal cannot blink) when blinking, else
// plain. A cell with a glyph belongs to a bar when drawn in the bar
// colours; a blank one (a space or code 0, whose foreground nobody sees,
// often the background's colour) when its background is the bar's.
CellLook MonochromeLookOf(int fg, int bg, bool blank, BarColors bars, attr_t blink_attr);

}  // namespace vlx
