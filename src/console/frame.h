// What the program shows at one moment: the 25 x 80 text cells with their
// colours and the cursor, or the 640 x 200 graphics surface with the
// characters printed on it. Front ends turn a Frame into pixels or text;
// nothing in a Frame knows how it will be shown.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vlx {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
inline constexpr int kPixelWidth = 640;
inline constexpr int kPixelHeight = 200;

// One character cell: a code page 437 code and its colour numbers as set
// (foreground 0-31, 16-31 blinking; background 0-15).
struct Cell {
  std::uint8_t code = 32;
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

using CellRow = std::array<Cell, kColumns>;
using CellGrid = std::array<CellRow, kRows>;

// Cursor position, 1-based, and whether the text cursor is shown.
struct CursorState {
  int row = 1;
  int column = 1;
  bool visible = true;
  bool operator==(const CursorState&) const = default;
};

// The colour numbers the title and key bars are drawn in, so that a front
// end that cannot show colours can still set the bars apart.
struct BarColors {
  std::uint8_t fg = 0;
  std::uint8_t bg = 0;
  bool operator==(const BarColors&) const = default;
};

// The two-colour surface: one byte per pixel, 0 background, 1 foreground,
// row-major from the top-left pixel.
using PixelPlane = std::vector<std::uint8_t>;

struct Frame {
  CellGrid cells{};
  CursorState cursor{};
  BarColors bars{};
  bool graphics = false;
  // Graphics mode only: the surface, and for each cell whether it still
  // holds exactly the glyph printed there (so a text view may show it as
  // that character rather than as dots).
  const PixelPlane* pixels = nullptr;
  std::array<std::array<bool, kColumns>, kRows> glyph_intact{};
};

}  // namespace vlx
