/*
 * Keeps one byte per pixel beside a record of the code last printed in each cell. Lines, circles
 * and arcs pass through SetPixel, which drops what falls outside, while PrintGlyph overwrites a
 * whole cell and notes its code. DescribeInto later compares the two, so a cell counts as intact
 * text until drawing changes one of its pixels.
 */
#include "graphics/graphics_screen.h"

#include <algorithm>

#include "graphics/draw_macro.h"
#include "graphics/ellipse.h"
#include "graphics/font8x8.h"
#include "graphics/line_walk.h"

namespace vlx {
namespace {

constexpr PenPosition kCentre{kPixelWidth / 2, kPixelHeight / 2};
constexpr int kCellSize = 8;
// Lies outside 0-255, so it cannot be mistaken for a character code; a byte could not hold both.
constexpr std::int16_t kNothingPrinted = -1;

bool InsideSurface(long long x, long long y) {
  return x >= 0 && x < kPixelWidth && y >= 0 && y < kPixelHeight;
}

// Row-major: (5, 2) is at 2 * 640 + 5 = 1285. An x past the right edge would land in the next row,
// so bounds must be checked first.
std::size_t IndexOf(int x, int y) { return static_cast<std::size_t>(y) * kPixelWidth + x; }

// Whether pixel k of a dashed line is drawn: the pattern's top bit first.
bool StyleDraws(LineStyle style, std::int64_t k) { return (style >> (15 - k % 16)) & 1; }

// Whether glyph has its pixel at (x, y) of the cell lit.
bool GlyphLit(const GlyphBitmap& glyph, int x, int y) { return (glyph[y] >> (7 - x)) & 1; }

// The index of pixel (x, y) of the 8 x 8 cell at row, column (1-based).
std::size_t CellPixelIndex(int row, int column, int x, int y) {
  return IndexOf((column - 1) * kCellSize + x, (row - 1) * kCellSize + y);
}

bool InsideGrid(int row, int column) {
  return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
}

}  // namespace

// Reset is needed here: printed_ starts as zeros, which would read as code 0 printed in every
// cell.
GraphicsScreen::GraphicsScreen() : pixels_(kPixelWidth * kPixelHeight, 0) { Reset(); }

void GraphicsScreen::Reset() {
  ClearSurface();
  pen_ = kCentre;
}

bool GraphicsScreen::PixelAt(int x, int y) const {
  return InsideSurface(x, y) && pixels_[IndexOf(x, y)] != 0;
}

void GraphicsScreen::SetPixel(long long x, long long y) {
  if (InsideSurface(x, y)) pixels_[IndexOf(static_cast<int>(x), static_cast<int>(y))] = 1;
}

void GraphicsScreen::PlotPoint(int x, int y) {
  SetPixel(x, y);
  pen_ = {x, y};
}

void GraphicsScreen::DrawLine(int x1, int y1, int x2, int y2, LineStyle style) {
  WalkLine({x1, y1}, {x2, y2}, kPixelWidth, kPixelHeight, [&](std::int64_t k, int x, int y) {
    // k counts from the start of the walk even when that end is off the surface, so clipping does
    // not shift the dashes.
    if (StyleDraws(style, k)) SetPixel(x, y);
  });
  pen_ = {x2, y2};
}

void GraphicsScreen::SolidLine(PenPosition from, PenPosition to) {
  WalkLine(from, to, kPixelWidth, kPixelHeight, [&](std::int64_t, int x, int y) { SetPixel(x, y); });
}

// A negative r draws nothing but still moves the pen.
void GraphicsScreen::DrawCircle(int x, int y, int r) {
  if (r >= 0) {
    for (const PixelOffset p : EllipseOutline(r, VerticalRadius(r))) {
      // Widened before adding, since a centre near the int limits plus an offset could overflow
      // int.
      SetPixel(static_cast<long long>(x) + p.dx, static_cast<long long>(y) + p.dy);
    }
  }
  pen_ = {x, y};
}

void GraphicsScreen::DrawArc(int x, int y, int r, double start, double end) {
  if (r >= 0) {
    for (const PixelOffset p : ArcOutline(r, VerticalRadius(r), start, end)) {
      SetPixel(static_cast<long long>(x) + p.dx, static_cast<long long>(y) + p.dy);
    }
  }
  pen_ = {x, y};
}

void GraphicsScreen::RunDrawMacro(std::string_view macro) {
  // SolidLine leaves pen_ alone; it changes once, when the macro has ended.
  pen_ = FollowDrawMacro(macro, pen_, [this](PenPosition from, PenPosition to) { SolidLine(from, to); });
}

void GraphicsScreen::PrintGlyph(int row, int column, std::uint8_t code) {
  if (!InsideGrid(row, column)) return;
  const GlyphBitmap& glyph = Glyph8x8(code);
  for (int y = 0; y < kCellSize; ++y) {
    for (int x = 0; x < kCellSize; ++x) {
      pixels_[CellPixelIndex(row, column, x, y)] = GlyphLit(glyph, x, y) ? 1 : 0;
    }
  }
  printed_[row - 1][column - 1] = code;
}

void GraphicsScreen::ClearSurface() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  for (auto& row : printed_) row.fill(kNothingPrinted);
}

bool GraphicsScreen::CellShowsGlyph(int row, int column, std::uint8_t code) const {
  const GlyphBitmap& glyph = Glyph8x8(code);
  for (int y = 0; y < kCellSize; ++y) {
    for (int x = 0; x < kCellSize; ++x) {
      if ((pixels_[CellPixelIndex(row, column, x, y)] != 0) != GlyphLit(glyph, x, y)) return false;
    }
  }
  return true;
}

void GraphicsScreen::DescribeInto(Frame& frame) const {
  // The frame borrows the plane instead of copying it, so it must not be used after this screen is
  // gone. Later drawing shows through the pointer, while glyph_intact stays as computed here.
  frame.pixels = &pixels_;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const std::int16_t code = printed_[row - 1][column - 1];
      frame.glyph_intact[row - 1][column - 1] =
          code != kNothingPrinted && CellShowsGlyph(row, column, static_cast<std::uint8_t>(code));
    }
  }
}

}  // namespace vlx
