/*
 * Checks the graphics surface by drawing on a new screen and comparing the lit pixels, the pen
 * position or the glyph_intact flags with values known beforehand. LitPixels turns the surface
 * into a set of points, which EightConnected, Bounds and Near examine for gaps, extent and
 * closeness. Pixels count from 0, while the rows and columns given to PrintGlyph count from 1.
 * Drawing adds up until Reset or ClearSurface, so several calls on one screen are judged by their
 * combined result.
 */
#include "graphics/graphics_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string_view>

#include "graphics/ellipse.h"
#include "graphics/font8x8.h"
#include "lit_pixels.h"

namespace vlx {
namespace {

using testing::EightConnected;
using testing::LitPixels;
using testing::PointSet;

TEST(GraphicsScreenTest, ResetClearsEverythingAndCentresThePen) {
  GraphicsScreen screen;
  screen.DrawLine(0, 0, 639, 199);
  screen.PrintGlyph(3, 3, 'A');
  // Reset has to drop the pixels, the pen position and the record of printed glyphs. The 'A' at
  // row 3, column 3 is entry [2][2] of that record.
  screen.Reset();
  EXPECT_TRUE(LitPixels(screen).empty());
  EXPECT_EQ(screen.Pen(), (PenPosition{320, 100}));
  Frame frame;
  screen.DescribeInto(frame);
  EXPECT_FALSE(frame.glyph_intact[2][2]);
}

TEST(GraphicsScreenTest, PlotPointLightsOnePixelAndMovesThePen) {
  GraphicsScreen screen;
  screen.PlotPoint(150, 20);
  EXPECT_EQ(LitPixels(screen), (PointSet{{150, 20}}));
  EXPECT_EQ(screen.Pen(), (PenPosition{150, 20}));
}

TEST(GraphicsScreenTest, PointsOutsideTheSurfaceAreNotDrawn) {
  // The first four points lie one step past an edge of x 0-639, y 0-199. The extreme pairs would
  // overflow a pixel index computed ahead of the range check.
  const PenPosition outside[] = {{-1, 0}, {640, 0}, {0, -1}, {0, 200}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}};
  for (const PenPosition p : outside) {
    GraphicsScreen screen;
    screen.PlotPoint(p.x, p.y);
    EXPECT_TRUE(LitPixels(screen).empty()) << p.x << "," << p.y;
    // The pen goes to the requested point even when no pixel is drawn.
    EXPECT_EQ(screen.Pen(), p);
  }
}

TEST(GraphicsScreenTest, DashedVerticalLineStartsAtTheSecondPoint) {
  struct Case {
    int y1, y2, start_y;
  };
  for (const Case c : {Case{70, 45, 45}, Case{45, 70, 70}}) {
    GraphicsScreen screen;
    screen.DrawLine(420, c.y1, 420, c.y2, 0xCCCC);
    for (int y = 45; y <= 70; ++y) {
      // 0xCCCC is 1100 repeated, read from the high bit, so the first two of every four pixels
      // light. Counted from 45 these are 45, 46, 49, 50 and so on.
      const bool expected = std::abs(y - c.start_y) % 4 < 2;
      EXPECT_EQ(screen.PixelAt(420, y), expected) << "from " << c.y1 << " y " << y;
    }
    EXPECT_FALSE(screen.PixelAt(420, 44));
    EXPECT_FALSE(screen.PixelAt(420, 71));
    EXPECT_EQ(screen.Pen(), (PenPosition{420, c.y2}));
  }
}

TEST(GraphicsScreenTest, DashPatternStartsAtTheLeftEndWhicheverWayRound) {
  const PenPosition ends[][2] = {{{100, 50}, {131, 50}}, {{131, 50}, {100, 50}}};
  for (const auto& end : ends) {
    GraphicsScreen screen;
    // 0x8888 lights one pixel in four. Counted from the left end that is 100, 104, up to 128;
    // counted from 131 it would be 131, 127, down to 103, so the two directions cannot be
    // confused.
    screen.DrawLine(end[0].x, end[0].y, end[1].x, end[1].y, 0x8888);
    for (int x = 100; x <= 131; ++x) EXPECT_EQ(screen.PixelAt(x, 50), (x - 100) % 4 == 0) << x;
  }
}

TEST(GraphicsScreenTest, PatternCountsPixelsCutOffAtTheEdge) {
  GraphicsScreen screen;
  screen.DrawLine(-3, 10, 20, 10, 0x8888);  // pixel k sits at x = k - 3
  // The three pixels left of the edge use up pattern bits 0 to 2. So x = 0 takes bit 3 and stays
  // dark, and x = 1 is the first lit one; a pattern restarted at the edge would light x = 0.
  for (int x = 0; x <= 20; ++x) EXPECT_EQ(screen.PixelAt(x, 10), (x + 3) % 4 == 0) << x;
}

TEST(GraphicsScreenTest, PatternGapsLeaveExistingPixelsAlone) {
  GraphicsScreen screen;
  screen.DrawLine(10, 30, 60, 30);
  // 0xC0C0 has six clear bits in every eight. They mean "skip", not "draw dark", so the solid line
  // below survives.
  screen.DrawLine(10, 30, 60, 30, 0xC0C0);
  for (int x = 10; x <= 60; ++x) EXPECT_TRUE(screen.PixelAt(x, 30)) << x;
}

// A straight line lights one pixel per step along its longer axis, moves at
// most one pixel sideways per step and includes both ends.
TEST(GraphicsScreenTest, LinesAreUnbrokenAndIncludeBothEnds) {
  const PenPosition lines[][2] = {
      {{400, 80}, {420, 70}}, {{240, 80}, {220, 90}}, {{10, 10}, {13, 190}},
      {{600, 5}, {20, 6}},    {{50, 50}, {50, 50}},   {{0, 199}, {639, 0}},
  };
  for (const auto& line : lines) {
    GraphicsScreen screen;
    screen.DrawLine(line[0].x, line[0].y, line[1].x, line[1].y);
    const PointSet lit = LitPixels(screen);
    const int steps = std::max(std::abs(line[1].x - line[0].x), std::abs(line[1].y - line[0].y));
    // The count rules out doubled or thickened steps: (600,5) to (20,6) takes 580 steps and lights
    // 581 pixels. A line whose ends coincide takes 0 steps and lights one.
    EXPECT_EQ(lit.size(), static_cast<std::size_t>(steps + 1));
    EXPECT_TRUE(EightConnected(lit));
    EXPECT_TRUE(lit.count({line[0].x, line[0].y}));
    EXPECT_TRUE(lit.count({line[1].x, line[1].y}));
  }
}

TEST(GraphicsScreenTest, LinesFromFarOffTheSurfaceAreClipped) {
  GraphicsScreen screen;
  screen.DrawLine(-1000000, 100, 1000000, 100);
  // The ends are 2^32 - 1 apart on both axes, more than a 32-bit int holds, so neither the
  // difference nor a walk over every step is practical without wider arithmetic and clipping.
  screen.DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  screen.DrawLine(INT_MAX, INT_MIN, INT_MIN, INT_MAX, 0x8888);
  PointSet row;
  for (int x = 0; x < kPixelWidth; ++x) row.insert({x, 100});
  const PointSet lit = LitPixels(screen);
  for (const auto& p : row) EXPECT_TRUE(lit.count(p));
  // The two diagonals cross the surface steeply; they add a few pixels only.
  EXPECT_LT(lit.size(), row.size() + 2 * kPixelHeight);
  // The pen keeps the end point as given, not the point where the line was clipped.
  EXPECT_EQ(screen.Pen(), (PenPosition{INT_MIN, INT_MAX}));
}

TEST(GraphicsScreenTest, VerticalRadiusUsesTheSinglePrecisionAspect) {
  // The exact halves are the delicate entries: 6 gives 2.5 and must become 3, 30 gives 12.5 and
  // must become 13.
  const std::pair<int, int> radii[] = {{2, 1},   {3, 1},   {4, 2},   {6, 3},   {8, 3},    {10, 4},
                                       {20, 8},  {40, 17}, {44, 18}, {60, 25}, {120, 50}, {30, 13}};
  for (const auto& [r, ry] : radii) EXPECT_EQ(VerticalRadius(r), ry) << r;
}

// A pixel is 2.4 times taller than wide, so the vertical radius is 5/12 of
// the horizontal one, halves rounded up, at every radius: an aspect of 0.42
// in place of 5/12 already changes it at r = 37.
TEST(GraphicsScreenTest, VerticalRadiusIsFiveTwelfthsAtEveryRadius) {
  for (int r = 0; r <= kLargestRadius; ++r) {
    // Adding 6 before dividing by 12 rounds halves up in whole numbers. At r = 37 it gives 191 /
    // 12 = 15, where 0.42 * 37 = 15.54 would round to 16. ASSERT stops at the first wrong radius
    // instead of reporting each one.
    ASSERT_EQ(VerticalRadius(r), (5 * r + 6) / 12) << r;
  }
}

// Smallest box around the lit pixels: {left, top, right, bottom}.
std::array<int, 4> Bounds(const PointSet& lit) {
  // The box starts inside out so that the first point sets all four sides. An empty set would
  // return these start values, whose width overflows an int, so callers pass sets with at least
  // one point.
  std::array<int, 4> box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const auto& [x, y] : lit) {
    box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
  }
  return box;
}

TEST(GraphicsScreenTest, CircleSpansItsTwoRadii) {
  struct Case {
    int r, across, down;
  };
  // A span counts both extremes and the centre: 2r + 1 across and 2 * VerticalRadius(r) + 1 down.
  // For r = 37 that is 75 and 2 * 15 + 1 = 31.
  for (const Case c : {Case{4, 9, 5}, Case{6, 13, 7}, Case{60, 121, 51}, Case{2, 5, 3}, Case{120, 241, 101},
                       Case{37, 75, 31}}) {
    GraphicsScreen screen;
    screen.DrawCircle(320, 100, c.r);
    const auto box = Bounds(LitPixels(screen));
    EXPECT_EQ(box[2] - box[0] + 1, c.across) << c.r;
    EXPECT_EQ(box[3] - box[1] + 1, c.down) << c.r;
    EXPECT_EQ(screen.Pen(), (PenPosition{320, 100}));
  }
}

TEST(GraphicsScreenTest, EveryCircleIsAClosedOutlineThroughItsFourExtremes) {
  // Even r = 200 fits on the surface: x 120-520, and with a vertical radius of 83, y 17-183. No
  // outline is clipped, so the box must match exactly.
  for (int r = 0; r <= 200; ++r) {
    GraphicsScreen screen;
    screen.DrawCircle(320, 100, r);
    const int ry = VerticalRadius(r);
    const PointSet lit = LitPixels(screen);
    EXPECT_TRUE(EightConnected(lit)) << r;
    for (const auto& p : {std::pair{320 - r, 100}, {320 + r, 100}, {320, 100 - ry}, {320, 100 + ry}}) {
      EXPECT_TRUE(lit.count(p)) << r;
    }
    const auto box = Bounds(lit);
    EXPECT_EQ(box, (std::array{320 - r, 100 - ry, 320 + r, 100 + ry})) << r;
    // Radii 0 and 1 have a vertical radius of 0, so their flat outline runs through the centre.
    // The centre is required to be dark from r = 4 on, where (20 + 6) / 12 = 2.
    if (ry >= 2) {
      EXPECT_FALSE(screen.PixelAt(320, 100)) << "outline only, r " << r;
    }
  }
}

TEST(GraphicsScreenTest, OddRadiiNeitherCrashNorDrawWildly) {
  GraphicsScreen screen;
  screen.DrawCircle(320, 100, -5);
  EXPECT_TRUE(LitPixels(screen).empty());
  screen.DrawCircle(320, 100, INT_MAX);
  screen.DrawArc(320, 100, INT_MAX, 0, 3.14);
  // Here centre plus radius leaves the int range on the x axis, and centre minus radius does on
  // the y axis.
  screen.DrawCircle(INT_MAX, INT_MIN, 1000);
  EXPECT_TRUE(LitPixels(screen).empty());  // far larger than the surface
  // Radius 0 is a valid circle of one pixel, unlike a negative radius, which draws nothing.
  screen.DrawCircle(320, 100, 0);
  EXPECT_EQ(LitPixels(screen), (PointSet{{320, 100}}));
}

TEST(GraphicsScreenTest, UpperHalfArcStaysAboveTheCentreAndReachesBothEnds) {
  GraphicsScreen screen;
  // Angles are in radians, from the right end over the top. With radii 44 and 18 the arc must
  // reach (264,90), (220,72) and (176,90), although 3.14 stops just short of pi.
  screen.DrawArc(220, 90, 44, 0, 3.14);
  const PointSet lit = LitPixels(screen);
  for (const auto& [x, y] : lit) EXPECT_LE(y, 90) << x << "," << y;
  EXPECT_TRUE(lit.count({264, 90}));
  EXPECT_TRUE(lit.count({176, 90}));
  EXPECT_TRUE(lit.count({220, 72}));
  EXPECT_TRUE(EightConnected(lit));
  EXPECT_EQ(screen.Pen(), (PenPosition{220, 90}));
}

// Whether a lit pixel is at p or touches it: the outline may pass a pixel
// beside the exact point.
bool Near(const PointSet& lit, std::pair<int, int> p) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (lit.count({p.first + dx, p.second + dy})) return true;
    }
  }
  return false;
}

TEST(GraphicsScreenTest, ArcsCoverTheirSweepOnly) {
  // Angles in radians. A start greater than the end means that the sweep passes through angle 0.
  struct Case {
    double start, end;
    // An angle inside the sweep and one outside it.
    double inside, outside;
  };
  const Case cases[] = {
      {1.57, 4.71, 3.14, 0.0},       // left half
      {0.785, 3.925, 2.355, 5.5},    // upper left half
      {4.71, 1.57, 0.0, 3.14},       // right half, across angle 0
      {-1.0, 1.0, 0.0, 3.14},        // negative start
  };
  const int rx = 60;
  const int ry = VerticalRadius(rx);
  for (const Case& c : cases) {
    GraphicsScreen screen;
    screen.DrawArc(320, 100, rx, c.start, c.end);
    const PointSet lit = LitPixels(screen);
    EXPECT_TRUE(EightConnected(lit)) << c.start;
    // The exact point of the ellipse at angle a, rounded to a pixel. The sine is subtracted
    // because y grows downwards: 1.57 gives (320,75), the top.
    const auto at = [&](double a) {
      return std::pair{320 + static_cast<int>(std::lround(rx * std::cos(a))),
                       100 - static_cast<int>(std::lround(ry * std::sin(a)))};
    };
    EXPECT_TRUE(Near(lit, at(c.start))) << c.start;
    EXPECT_TRUE(Near(lit, at(c.end))) << c.start;
    EXPECT_TRUE(Near(lit, at(c.inside))) << c.start;
    // Stricter than a dark pixel: the eight pixels around the outside point must be dark as well.
    EXPECT_FALSE(Near(lit, at(c.outside))) << c.start;
  }
}

TEST(GraphicsScreenTest, NeighbouringCoilHumpsTouch) {
  GraphicsScreen screen;
  // Radius 6 at a distance of 12: 184 + 6 and 196 - 6 are both 190, so the humps share that pixel.
  for (int x : {184, 196, 208}) screen.DrawArc(x, 50, 6, 0, 3.14);
  // The vertical radius is 3, so 72 + 3 and 78 - 3 meet at y 75. Rounding 2.5 down to 2 would
  // leave row 75 empty between the humps.
  for (int y : {72, 78, 84}) screen.DrawArc(310, y, 6, 1.57, 4.71);
  const PointSet lit = LitPixels(screen);
  EXPECT_TRUE(lit.count({190, 50}));
  EXPECT_TRUE(lit.count({202, 50}));
  EXPECT_TRUE(lit.count({310, 75}));
  EXPECT_TRUE(lit.count({310, 81}));
}

TEST(GraphicsScreenTest, FullTurnArcIsTheCircle) {
  GraphicsScreen arc;
  // 6.3 is slightly more than two pi. Reduced to one turn it would leave a sweep of about 0.017,
  // so the full turn has to be recognised first.
  arc.DrawArc(300, 90, 40, 0, 6.3);
  GraphicsScreen circle;
  circle.DrawCircle(300, 90, 40);
  EXPECT_EQ(LitPixels(arc), LitPixels(circle));
}

TEST(GraphicsScreenTest, DegenerateArcsDrawLittleAndNeverFail) {
  GraphicsScreen screen;
  screen.DrawArc(100, 100, 20, NAN, 1.0);
  screen.DrawArc(100, 100, 20, 0.0, INFINITY);
  EXPECT_TRUE(LitPixels(screen).empty());
  // Equal angles are an empty sweep of one pixel, not a full turn.
  screen.DrawArc(100, 100, 20, 1.0, 1.0);
  EXPECT_EQ(LitPixels(screen).size(), 1u);
  // The single pixel of the previous arc would otherwise be part of the next comparison.
  screen.Reset();
  screen.DrawArc(100, 100, 1, 0, 3.14);  // no height at all: a flat run
  EXPECT_EQ(LitPixels(screen), (PointSet{{99, 100}, {100, 100}, {101, 100}}));
}

// The cell at row 16, column 10 covers x 72-79 and y 120-127.
TEST(GraphicsScreenTest, GlyphReplacesItsWholeCell) {
  GraphicsScreen screen;
  // The filled block reaches two pixels past the cell on every side. It shows both that clear
  // glyph bits erase and that the surroundings stay lit.
  for (int y = 118; y <= 129; ++y) screen.DrawLine(70, y, 81, y);
  screen.PrintGlyph(16, 10, 'A');
  const GlyphBitmap& glyph = Glyph8x8('A');
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The high bit of a glyph byte is the leftmost pixel, hence 7 - x.
      EXPECT_EQ(screen.PixelAt(72 + x, 120 + y), ((glyph[y] >> (7 - x)) & 1) != 0) << x << "," << y;
    }
  }
  EXPECT_TRUE(screen.PixelAt(71, 120));
  EXPECT_TRUE(screen.PixelAt(80, 127));
  EXPECT_TRUE(screen.PixelAt(75, 119));
  EXPECT_TRUE(screen.PixelAt(75, 128));
}

// Prints one character per column to the right, without wrapping. The cast keeps character codes
// above 127 from becoming negative where char is signed.
void PrintText(GraphicsScreen& screen, int row, int column, std::string_view text) {
  for (const char c : text) screen.PrintGlyph(row, column++, static_cast<std::uint8_t>(c));
}

// Row 16 spans y 120-127, so y 125 is row 5 of each glyph.
TEST(GraphicsScreenTest, LabelErasesALineUnderItAndALaterLineCrossesIt) {
  GraphicsScreen screen;
  screen.DrawLine(0, 125, 639, 125);
  PrintText(screen, 16, 10, "T1 X");  // x 72-103, the blank at 88-95
  for (int x = 72; x <= 103; ++x) {
    // Cells are 8 wide from x 72, so x = 90 gives index 2, the blank. As 72 is a multiple of 8, x
    // % 8 is also the column within the glyph.
    const GlyphBitmap& glyph = Glyph8x8(static_cast<std::uint8_t>("T1 X"[(x - 72) / 8]));
    EXPECT_EQ(screen.PixelAt(x, 125), ((glyph[5] >> (7 - x % 8)) & 1) != 0) << x;
  }
  for (int x = 88; x <= 95; ++x) EXPECT_FALSE(screen.PixelAt(x, 125)) << x;
  EXPECT_TRUE(screen.PixelAt(71, 125));
  EXPECT_TRUE(screen.PixelAt(104, 125));
  screen.DrawLine(90, 100, 90, 150);
  for (int y = 120; y <= 127; ++y) EXPECT_TRUE(screen.PixelAt(90, y)) << y;
}

TEST(GraphicsScreenTest, GlyphStaysIntactOnlyWhileItsCellIsUntouched) {
  GraphicsScreen screen;
  screen.PrintGlyph(1, 1, 'T');
  screen.PrintGlyph(1, 2, 'x');
  screen.PrintGlyph(25, 80, 'Z');
  // Pixels y 7, x 8-15 belong to the cell of row 1, column 2. Any drawing in a cell ends its
  // intact state, even where the glyph itself has no pixels.
  screen.DrawLine(8, 7, 15, 7);  // across the blank bottom row of 'x'
  Frame frame;
  screen.DescribeInto(frame);
  // The frame points at the screen's own pixels, so it must not outlive the screen.
  EXPECT_EQ(frame.pixels, &screen.Pixels());
  EXPECT_TRUE(frame.glyph_intact[0][0]);
  EXPECT_FALSE(frame.glyph_intact[0][1]);
  EXPECT_TRUE(frame.glyph_intact[24][79]);
  EXPECT_FALSE(frame.glyph_intact[0][2]) << "nothing printed there";
  screen.PrintGlyph(1, 2, 'x');
  screen.DescribeInto(frame);
  EXPECT_TRUE(frame.glyph_intact[0][1]) << "printed again";
  screen.ClearSurface();
  screen.DescribeInto(frame);
  EXPECT_FALSE(frame.glyph_intact[0][0]);
}

TEST(GraphicsScreenTest, GlyphsOutsideTheGridAreIgnored) {
  GraphicsScreen screen;
  // Each of the first four pairs is one step outside rows 1-25 or columns 1-80. Subtracting 1 from
  // INT_MIN before the range check would overflow.
  for (const auto& [row, column] : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 81}, {INT_MIN, INT_MAX}}) {
    screen.PrintGlyph(row, column, 'W');
  }
  EXPECT_TRUE(LitPixels(screen).empty());
}

// Unlike Reset, ClearSurface leaves the pen where the last drawing put it.
TEST(GraphicsScreenTest, ClearingKeepsThePen) {
  GraphicsScreen screen;
  screen.PlotPoint(10, 20);
  screen.ClearSurface();
  EXPECT_TRUE(LitPixels(screen).empty());
  EXPECT_EQ(screen.Pen(), (PenPosition{10, 20}));
}

}  // namespace
}  // namespace vlx
