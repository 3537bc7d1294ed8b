/*
 * Turns a graphics frame into a grid of characters, and braille patterns into ASCII look-alikes.
 * SurfaceTextView asks ShownCell for each cell, which keeps an intact printable character and
 * otherwise has BrailleForCell sample the pixel plane block by block. AsciiForBraille works
 * separately on a finished pattern, reading the same kDotBits table backwards through LitRows.
 * Nothing is kept between calls.
 */
#include "platform/terminal/output/surface_text_view.h"

#include <bit>
#include <cstdint>

namespace vlx {
namespace {

constexpr char32_t kBrailleBlank = 0x2800;
constexpr int kBlockWidth = 4;
constexpr int kBlockHeight = 2;

// Braille dot bits by block: [block row][block column]. The left column
// holds dots 1, 2, 3, 7 and the right column dots 4, 5, 6, 8.
constexpr std::uint8_t kDotBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

bool Printable(std::uint8_t code) { return code >= 32 && code <= 126; }

// Whether any pixel of the block whose top-left pixel is (left, top) is lit.
bool BlockLit(const PixelPlane& pixels, int left, int top) {
  for (int y = top; y < top + kBlockHeight; ++y) {
    for (int x = left; x < left + kBlockWidth; ++x) {
      if (pixels[static_cast<std::size_t>(y) * kPixelWidth + x] != 0) return true;
    }
  }
  return false;
}

char32_t ShownCell(const Frame& frame, int row, int column) {
  const std::uint8_t code = frame.cells[row - 1][column - 1].code;
  if (frame.glyph_intact[row - 1][column - 1] && Printable(code)) return code;
  // BrailleForCell indexes the plane without checking, so a missing plane or one of another length
  // has to become a blank here.
  const bool has_plane = frame.pixels != nullptr &&
                         frame.pixels->size() == static_cast<std::size_t>(kPixelWidth) * kPixelHeight;
  const char32_t braille = has_plane ? BrailleForCell(*frame.pixels, row, column) : kBrailleBlank;
  return braille == kBrailleBlank ? U' ' : braille;
}

// The dot rows (bit 0 the top one) lit in one column of a pattern.
unsigned LitRows(std::uint8_t dots, int column) {
  unsigned rows = 0;
  for (int row = 0; row < 4; ++row) {
    if ((dots & kDotBits[row][column]) != 0) rows |= 1u << row;
  }
  return rows;
}

// Both need at least one bit set: for 0 TopRow gives 32 and BottomRow -1, which is why the
// diagonal tests first rule out an empty column.
int TopRow(unsigned rows) { return std::countr_zero(rows); }
int BottomRow(unsigned rows) { return 31 - std::countl_zero(rows); }

}  // namespace

char AsciiForBraille(char32_t braille) {
  const auto dots = static_cast<std::uint8_t>(braille - kBrailleBlank);
  const unsigned left = LitRows(dots, 0), right = LitRows(dots, 1);
  const unsigned rows = left | right;
  if (rows == 0) return ' ';
  if (std::popcount(dots) >= 7) return '#';
  const bool one_column = left == 0 || right == 0;
  // A lone dot makes no line; it falls through to the position tests at the end.
  if (one_column && std::popcount(rows) >= 2) return '|';
  if (!one_column && left == right && std::popcount(rows) == 1) return rows == 8 ? '_' : '-';
  // Rows count downwards, so the column with the larger numbers sits lower. U+2848 has left row 3
  // and right row 0, and 3 > 0 at both ends gives '/'.
  if (!one_column && TopRow(left) > TopRow(right) && BottomRow(left) > BottomRow(right)) return '/';
  if (!one_column && TopRow(left) < TopRow(right) && BottomRow(left) < BottomRow(right)) return '\\';
  if (BottomRow(rows) <= 1) return '\'';
  if (TopRow(rows) >= 2) return '.';
  return ':';
}

char32_t BrailleForCell(const PixelPlane& pixels, int row, int column) {
  // The cell at row 25, column 80 starts at pixel (632, 192), so its last block ends exactly at
  // (639, 199).
  const int left = (column - 1) * 8;
  const int top = (row - 1) * 8;
  char32_t pattern = kBrailleBlank;
  for (int block_row = 0; block_row < 4; ++block_row) {
    for (int block_column = 0; block_column < 2; ++block_column) {
      if (BlockLit(pixels, left + block_column * kBlockWidth, top + block_row * kBlockHeight)) {
        pattern |= kDotBits[block_row][block_column];
      }
    }
  }
  return pattern;
}

TextView SurfaceTextView(const Frame& frame) {
  TextView view{};
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      view[row - 1][column - 1] = ShownCell(frame, row, column);
    }
  }
  return view;
}

}  // namespace vlx
