// Mapping PC text colours to curses colours and attributes.
#include "platform/terminal/output/color_mapping.h"

#include <cstdlib>

namespace vlx {
namespace {

// PC text colours become curses colours and attributes, depending on how many colours the terminal
// has. DepthForColors chooses the depth and LookOf maps by it, handing over to MonochromeLookOf
// when there are no colours. Foregrounds hold brightness and blink above the three base bits,
// hence the masks of 31 for foregrounds and 15 for backgrounds.
constexpr int kBlinkFlag = 16;
constexpr int kBrightFlag = 8;

}  // namespace

ColorDepth DepthForColors(int colors, bool has_colors) {
  if (!has_colors || colors < 8) return ColorDepth::kNone;
  return colors >= 16 ? ColorDepth::kSixteen : ColorDepth::kEight;
}

bool NoColorRequested() {
  const char* value = std::getenv("NO_COLOR");
  // An empty NO_COLOR counts as not set.
  return value != nullptr && value[0] != '\0';
}

short CursesBaseColor(int pc_color) {
  // PC bit 0 blue, bit 1 green, bit 2 red; curses bit 0 red, bit 2 blue.
  const int blue = pc_color & 1, green = pc_color & 2, red = pc_color & 4;
  // Red and blue trade places: PC 1 (blue) becomes 4, and PC 6 (red and green) becomes 3.
  return static_cast<short>((blue ? COLOR_BLUE : 0) | (green ? COLOR_GREEN : 0) |
                            (red ? COLOR_RED : 0));
}

CellLook LookOf(int fg, int bg, ColorDepth depth) {
  fg &= 31;
  bg &= 15;
  const bool blink = (fg & kBlinkFlag) != 0;
  const bool bright = (fg & kBrightFlag) != 0;
  const int base_fg = fg & 7;
  const int base_bg = bg & 7;  // backgrounds 8-15 show as 0-7
  CellLook look;
  if (blink) look.attrs |= A_BLINK;
  switch (depth) {
    case ColorDepth::kSixteen:
      look.fg = static_cast<short>(CursesBaseColor(base_fg) + (bright ? kBrightFlag : 0));
      look.bg = CursesBaseColor(base_bg);
      break;
    case ColorDepth::kEight:
      look.fg = CursesBaseColor(base_fg);
      look.bg = CursesBaseColor(base_bg);
      if (bright) look.attrs |= A_BOLD;
      break;
    case ColorDepth::kNone: return MonochromeLookOf(fg, bg, false, {}, A_BLINK);
  }
  return look;
}

CellLook MonochromeLookOf(int fg, int bg, bool blank, BarColors bars, attr_t blink_attr) {
  fg &= 31;
  bg &= 15;
  const int bar_fg = bars.fg & 15, bar_bg = bars.bg & 15;
  CellLook look;
  // Bars of equal colours reverse nothing. With bars 0 on 7, a blank or a 0 on 7 is reversed,
  // blinking or not, but a 4 on 7 is not.
  if (bar_fg != bar_bg && bg == bar_bg && (blank || (fg & 15) == bar_fg)) look.attrs |= A_REVERSE;
  if ((fg & kBlinkFlag) != 0) look.attrs |= blink_attr;
  return look;
}

}  // namespace vlx
