// The two golden renderings of a finished headless run, both plain text
// so that a change reads as a line of a diff:
// - the screen: the 25 rows as UTF-8, each cell's foreground and
//   background as one character, the cells that hold code 0 (which shows
//   as a blank, like 32), the cursor and the beeps;
// - the graphics surface as a plain PBM (P1), one line of 640 digits per
//   pixel row, 1 for foreground.
#pragma once

#include <string>

#include "diagram_checks.h"
#include "headless_fixture.h"

namespace vlx::testing {

// One character per colour number: 0-9, then A-V for 10-31, so that a
// foreground with its blink bit (16-31) still takes one column.
inline char ColourDigit(int colour) {
  return static_cast<char>(colour < 10 ? '0' + colour : 'A' + (colour - 10));
}

// "07|" before a row of the screen, so a diff names the row.
inline std::string RowLabel(int row) {
  return (row < 10 ? "0" : "") + std::to_string(row) + "|";
}

inline std::string ScreenGolden(const Screen& s) {
  std::string out = "text\n";
  for (int row = 1; row <= kRows; ++row) out += RowLabel(row) + s.Row(row) + "|\n";
  const auto grid = [&](const char* title, auto colour_of) {
    out += std::string(title) + "\n";
    for (int row = 1; row <= kRows; ++row) {
      out += RowLabel(row);
      for (int column = 1; column <= kColumns; ++column) {
        out += ColourDigit(colour_of(s.At(row, column)));
      }
      out += "|\n";
    }
  };
  grid("fg", [](const Cell& c) { return c.fg; });
  grid("bg", [](const Cell& c) { return c.bg; });
  std::string zeros;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (s.At(row, column).code == 0) {
        zeros += " " + std::to_string(row) + "," + std::to_string(column);
      }
    }
  }
  out += "code 0 at:" + (zeros.empty() ? std::string(" none") : zeros) + "\n";
  out += "cursor row " + std::to_string(s.CursorRow()) + " column " +
         std::to_string(s.CursorColumn()) + (s.CursorVisible() ? " shown" : " hidden") + "\n";
  out += "beeps " + std::to_string(s.Beeps()) + "\n";
  out += std::string("graphics ") + (s.run->console().GraphicsShown() ? "shown" : "not shown") +
         "\n";
  return out;
}

inline std::string SurfacePbm(const Screen& s) {
  std::string out = "P1\n" + std::to_string(kPixelWidth) + " " + std::to_string(kPixelHeight) + "\n";
  for (int y = 0; y < kPixelHeight; ++y) {
    for (int x = 0; x < kPixelWidth; ++x) out += Lit(s, x, y) ? '1' : '0';
    out += '\n';
  }
  return out;
}

}  // namespace vlx::testing
