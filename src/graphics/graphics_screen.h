// The 640 x 200 two-colour drawing surface. x runs 0-639 left to right and
// y 0-199 top to bottom; 1 is foreground, 0 background. Drawing only ever
// sets pixels to foreground; text cells and clearing set background. The
// pen is where the last operation left off and where a draw macro starts.
// Anything that falls outside the surface is simply not drawn.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/frame.h"
#include "console/surface_printer.h"
#include "graphics/pen_position.h"

namespace vlx {

// A 16-bit dash pattern; pixel k of a line is drawn when bit 15 - (k mod 16)
// is set.
using LineStyle = std::uint16_t;
inline constexpr LineStyle kSolidLine = 0xFFFF;

class GraphicsScreen : public SurfacePrinter {
 public:
  GraphicsScreen();

  // Starts a fresh picture: all background, pen at the centre, no text.
  void Reset();

  PenPosition Pen() const { return pen_; }
  const PixelPlane& Pixels() const { return pixels_; }
  // Whether (x, y) is foreground; false outside the surface.
  bool PixelAt(int x, int y) const;

  // Sets one pixel and moves the pen there.
  void PlotPoint(int x, int y);
  // A straight line, both ends included, dashed by style; pen to (x2, y2).
  void DrawLine(int x1, int y1, int x2, int y2, LineStyle style = kSolidLine);
  // An ellipse outline of horizontal radius r; pen to the centre.
  void DrawCircle(int x, int y, int r);
  // Part of that ellipse, counter-clockwise from start to end (radians).
  void DrawArc(int x, int y, int r, double start, double end);
  // Runs a draw macro from the current pen position.
  void RunDrawMacro(std::string_view macro);

  void PrintGlyph(int row, int column, std::uint8_t code) override;
  void ClearSurface() override;
  void DescribeInto(Frame& frame) const override;

 private:
  void SetPixel(long long x, long long y);
  void SolidLine(PenPosition from, PenPosition to);
  bool CellShowsGlyph(int row, int column, std::uint8_t code) const;

  PixelPlane pixels_;
  PenPosition pen_;
  // The code last printed in each cell, or -1 where none was.
  std::array<std::array<std::int16_t, kColumns>, kRows> printed_{};
};

}  // namespace vlx
