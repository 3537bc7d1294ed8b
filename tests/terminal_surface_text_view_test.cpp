/*
 * Checks how a graphics surface is turned into text for a terminal. The surface tests draw on a
 * GraphicsScreen, pass its state into a Frame through Describe, and compare characters of the
 * resulting SurfaceTextView; one uses a frame with no surface. An intact, printable glyph shows as
 * its character, and other lit cells show as braille dots. The last test goes one step further,
 * from braille patterns to ASCII. Screen rows and columns count from 1 but frame and view indexes
 * from 0, hence the - 1 in the lookups.
 */
#include "platform/terminal/output/surface_text_view.h"

#include <gtest/gtest.h>

#include "graphics/graphics_screen.h"

namespace vlx {
namespace {

// The cell at row 5, column 10 covers x 72-79 and y 32-39.
constexpr int kRow = 5;
constexpr int kColumn = 10;
constexpr int kLeft = 72;
constexpr int kTop = 32;

// The braille dot lit by each 4 x 2 block: dots 1 2 3 7 down the left
// column, 4 5 6 8 down the right.
char32_t DotFor(int x, int y) {
  // Each entry covers two pixel rows, so x and y must stay within 0 to 7. Pixel (5, 3) takes
  // kRightDots[1], 0x10, and gives 0x2810.
  constexpr char32_t kLeftDots[] = {0x01, 0x02, 0x04, 0x40};
  constexpr char32_t kRightDots[] = {0x08, 0x10, 0x20, 0x80};
  return 0x2800 | (x < 4 ? kLeftDots[y / 2] : kRightDots[y / 2]);
}

Frame Describe(const GraphicsScreen& screen) {
  Frame frame;
  frame.graphics = true;
  screen.DescribeInto(frame);
  return frame;
}

TEST(SurfaceTextViewTest, EachPixelLightsTheDotOfItsBlock) {
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // A fresh screen for each pixel, because dots left by earlier pixels would add to the
      // pattern.
      GraphicsScreen screen;
      screen.PlotPoint(kLeft + x, kTop + y);
      EXPECT_EQ(BrailleForCell(screen.Pixels(), kRow, kColumn), DotFor(x, y)) << x << "," << y;
      const TextView view = SurfaceTextView(Describe(screen));
      EXPECT_EQ(view[kRow - 1][kColumn - 1], DotFor(x, y));
      EXPECT_EQ(view[kRow - 1][kColumn], U' ') << "neighbour stays blank";
    }
  }
}

TEST(SurfaceTextViewTest, FullCellLightsAllEightDots) {
  GraphicsScreen screen;
  for (int y = kTop; y < kTop + 8; ++y) screen.DrawLine(kLeft, y, kLeft + 7, y);
  EXPECT_EQ(SurfaceTextView(Describe(screen))[kRow - 1][kColumn - 1], U'\u28FF');
}

TEST(SurfaceTextViewTest, IntactGlyphShowsAsItsCharacter) {
  GraphicsScreen screen;
  screen.PrintGlyph(kRow, kColumn, 'A');
  screen.PrintGlyph(kRow, kColumn + 1, ' ');
  Frame frame = Describe(screen);
  frame.cells[kRow - 1][kColumn - 1].code = 'A';
  frame.cells[kRow - 1][kColumn].code = ' ';
  const TextView view = SurfaceTextView(frame);
  EXPECT_EQ(view[kRow - 1][kColumn - 1], U'A');
  EXPECT_EQ(view[kRow - 1][kColumn], U' ');
}

TEST(SurfaceTextViewTest, GlyphWithALineThroughItShowsAsDots) {
  GraphicsScreen screen;
  screen.PrintGlyph(kRow, kColumn, 'A');
  screen.DrawLine(0, kTop + 7, 639, kTop + 7);  // the glyph's blank bottom row
  Frame frame = Describe(screen);
  frame.cells[kRow - 1][kColumn - 1].code = 'A';
  const char32_t shown = SurfaceTextView(frame)[kRow - 1][kColumn - 1];
  EXPECT_EQ(shown, BrailleForCell(screen.Pixels(), kRow, kColumn));
  // y = 39 is pixel row 7 of the cell, which lights 0x40 and 0x80. The letter 'A' (0x41) has only
  // the first of these bits, so this also fails if the character is shown.
  EXPECT_EQ(shown & 0xC0, 0xC0u) << "bottom dots lit by the line";
}

TEST(SurfaceTextViewTest, FrameWithoutASurfaceShowsBlanks) {
  Frame frame;
  frame.graphics = true;
  // Even without pixels, an intact cell still shows its code.
  frame.glyph_intact[0][0] = true;
  frame.cells[0][0].code = 'Q';
  const TextView view = SurfaceTextView(frame);
  EXPECT_EQ(view[0][0], U'Q');
  EXPECT_EQ(view[0][1], U' ');
  EXPECT_EQ(view[24][79], U' ');
}

TEST(SurfaceTextViewTest, IntactCellWithUnprintableCodeShowsAsDots) {
  GraphicsScreen screen;
  screen.PrintGlyph(1, 1, 7);
  Frame frame = Describe(screen);
  frame.cells[0][0].code = 7;
  // Proves that the dots come from the unprintable code and not from a damaged glyph.
  EXPECT_TRUE(frame.glyph_intact[0][0]);
  EXPECT_EQ(SurfaceTextView(frame)[0][0], BrailleForCell(screen.Pixels(), 1, 1));
}

// Dots as [row][column] strings, top row first, to the ASCII shape.
struct AsciiShapeCase {
  const char* dots[4];
  char expected;
};

char32_t PatternOf(const char* const dots[4]) {
  constexpr char32_t kBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  char32_t pattern = 0x2800;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 2; ++column) {
      // The drawing {"#.", "..", "..", ".#"} sets 0x01 and 0x80, giving 0x2881.
      if (dots[row][column] == '#') pattern |= kBits[row][column];
    }
  }
  return pattern;
}

TEST(AsciiForBrailleTest, LinesKeepTheirShape) {
  const AsciiShapeCase cases[] = {
      {{"..", "..", "..", ".."}, ' '}, {{"##", "##", "##", "#."}, '#'},
      {{"#.", "#.", "#.", "#."}, '|'}, {{".#", ".#", "..", ".."}, '|'},
      {{"..", "##", "..", ".."}, '-'}, {{"..", "..", "..", "##"}, '_'},
      {{".#", ".#", "#.", "#."}, '/'}, {{"#.", "#.", ".#", ".#"}, '\\'},
      {{"#.", "..", "..", ".."}, '\''}, {{"..", "..", ".#", ".."}, '.'},
      {{"#.", "..", "..", ".#"}, '\\'}, {{"##", "..", "##", ".."}, ':'},
  };
  for (const AsciiShapeCase& c : cases) {
    EXPECT_EQ(AsciiForBraille(PatternOf(c.dots)), c.expected)
        << c.dots[0] << " " << c.dots[1] << " " << c.dots[2] << " " << c.dots[3];
  }
}

}  // namespace
}  // namespace vlx
