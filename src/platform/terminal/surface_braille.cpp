// Braille rendering of the graphics surface.
#include "platform/terminal/surface_braille.h"

#include "platform/cp437.h"

namespace vlx {
namespace {

constexpr char32_t kBrailleBlank = 0x2800;
constexpr int kCellPixels = 8;
constexpr int kDotWidth = 4;   // pixels across one dot
constexpr int kDotHeight = 2;  // pixels down one dot

// Unicode braille dot bits by dot row (0-3) and dot column (0-1):
// dots 1-2-3 and 4-5-6 run down the two columns, dots 7 and 8 below them.
constexpr unsigned kDotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// Whether any pixel of the block at (x, y) of the given size is lit.
bool AnyLit(const PixelPlane& pixels, int x, int y) {
  for (int dy = 0; dy < kDotHeight; ++dy) {
    for (int dx = 0; dx < kDotWidth; ++dx) {
      if (pixels[static_cast<std::size_t>((y + dy) * kPixelWidth + x + dx)] != 0) return true;
    }
  }
  return false;
}

}  // namespace

char32_t BrailleOfCell(const PixelPlane& pixels, int row, int column) {
  unsigned bits = 0;
  for (int dot_row = 0; dot_row < 4; ++dot_row) {
    for (int dot_column = 0; dot_column < 2; ++dot_column) {
      if (AnyLit(pixels, column * kCellPixels + dot_column * kDotWidth,
                 row * kCellPixels + dot_row * kDotHeight)) {
        bits |= kDotBit[dot_row][dot_column];
      }
    }
  }
  return kBrailleBlank + bits;
}

TextView SurfaceTextView(const Frame& frame) {
  TextView view{};
  const bool has_pixels =
      frame.pixels != nullptr &&
      frame.pixels->size() >= static_cast<std::size_t>(kPixelWidth * kPixelHeight);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      char32_t& out = view[row][column];
      if (frame.glyph_intact[row][column]) {
        out = Cp437ToUnicode(frame.cells[row][column].code);
      } else {
        out = has_pixels ? BrailleOfCell(*frame.pixels, row, column) : U' ';
      }
    }
  }
  return view;
}

}  // namespace vlx
