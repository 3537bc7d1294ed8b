// The graphics surface shown as characters and braille.
#include "platform/terminal/surface_braille.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>

#include "platform/cp437.h"

namespace vlx {
namespace {

class SurfaceBrailleTest : public ::testing::Test {
 protected:
  // Pixels lie row by row, so (8, 16) is index 16 * kPixelWidth + 8.
  void Light(int x, int y) { pixels_[static_cast<std::size_t>(y * kPixelWidth + x)] = 1; }
  PixelPlane pixels_ = PixelPlane(kPixelWidth * kPixelHeight, 0);
};

TEST_F(SurfaceBrailleTest, EmptyCellIsBlankPattern) {
  EXPECT_EQ(BrailleOfCell(pixels_, 3, 5), U'\u2800');
}

TEST_F(SurfaceBrailleTest, FullCellLightsAllEightDots) {
  // The cell arguments are row then column, while Light takes x then y. Cell (2, 1) therefore
  // covers y 16 to 23 and x 8 to 15.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) Light(8 + x, 16 + y);
  EXPECT_EQ(BrailleOfCell(pixels_, 2, 1), U'\u28FF');
}

struct DotCase {
  int x, y;        // pixel inside cell (0, 0)
  char32_t glyph;  // the one dot it lights
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class BrailleDotTest : public SurfaceBrailleTest, public ::testing::WithParamInterface<DotCase> {};

TEST_P(BrailleDotTest, OnePixelLightsTheDotOfItsBlock) {
  Light(GetParam().x, GetParam().y);
  EXPECT_EQ(BrailleOfCell(pixels_, 0, 0), GetParam().glyph);
}

// A dot stands for a block 4 pixels wide and 2 high, and its bit is added to U+2800. The pixel (2,
// 5) is in the left half and the third pair of rows, which is dot 3 with bit 4, hence U+2804. Dots
// 7 and 8 form the bottom row with bits 0x40 and 0x80.
INSTANTIATE_TEST_SUITE_P(Dots, BrailleDotTest,
                         ::testing::Values(DotCase{0, 0, U'\u2801'},   // dot 1
                                           DotCase{3, 1, U'\u2801'},   // same 4 x 2 block
                                           DotCase{0, 2, U'\u2802'},   // dot 2
                                           DotCase{2, 5, U'\u2804'},   // dot 3
                                           DotCase{4, 0, U'\u2808'},   // dot 4
                                           DotCase{7, 3, U'\u2810'},   // dot 5
                                           DotCase{5, 4, U'\u2820'},   // dot 6
                                           DotCase{1, 6, U'\u2840'},   // dot 7
                                           DotCase{7, 7, U'\u2880'}));  // dot 8

TEST_F(SurfaceBrailleTest, LastPixelBelongsToLastCellOnly) {
  Light(kPixelWidth - 1, kPixelHeight - 1);
  EXPECT_EQ(BrailleOfCell(pixels_, kRows - 1, kColumns - 1), U'\u2880');
  // The neighbours to the left and above must stay blank, which catches an index that is off by
  // one cell.
  EXPECT_EQ(BrailleOfCell(pixels_, kRows - 1, kColumns - 2), U'\u2800');
  EXPECT_EQ(BrailleOfCell(pixels_, kRows - 2, kColumns - 1), U'\u2800');
}

TEST_F(SurfaceBrailleTest, IntactGlyphsShowAsTextAndTheRestAsDots) {
  Frame frame;
  frame.graphics = true;
  frame.pixels = &pixels_;
  frame.cells[6][12].code = 'I';
  frame.glyph_intact[6][12] = true;
  // The intact flag is left unset here, so the code 205 must not show even though the cell still
  // holds it.
  frame.cells[6][13].code = 205;  // a line drew over this label cell
  // The lit line is row 3 of the cell, inside the second pair of rows, and spans both halves. That
  // gives bits 0x02 and 0x10, together U+2812.
  for (int x = 0; x < 16; ++x) Light(13 * 8 + x % 8, 6 * 8 + 3);
  const TextView view = SurfaceTextView(frame);
  EXPECT_EQ(view[6][12], U'I');
  EXPECT_EQ(view[6][13], U'\u2812');  // dots 2 and 5
  EXPECT_EQ(view[0][0], U'\u2800');
}

TEST(SurfaceTextViewTest, FrameWithoutPixelsShowsOnlyIntactGlyphs) {
  Frame frame;
  frame.graphics = true;
  frame.cells[0][0].code = 219;
  frame.glyph_intact[0][0] = true;
  const TextView view = SurfaceTextView(frame);
  EXPECT_EQ(view[0][0], Cp437ToUnicode(219));
  // Without a pixel plane an empty cell is a plain space, not the blank braille pattern U+2800
  // that a dark plane gives.
  EXPECT_EQ(view[0][1], U' ');
}

// Every glyph the terminal is sent must take exactly one column, or the
// rest of its row would shift.
TEST(TerminalGlyphWidthTest, EveryCellGlyphIsOneColumnWide) {
  // wcwidth follows LC_CTYPE and gives -1 for these glyphs in the plain C locale, so the test
  // stops if the UTF-8 locale cannot be set.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would never
  // end.
  for (int code = 0; code < 256; ++code) {
    const auto glyph = static_cast<wchar_t>(Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    EXPECT_EQ(wcwidth(glyph), 1) << "code " << code;
  }
  for (char32_t braille = 0x2800; braille <= 0x28FF; ++braille) {
    ASSERT_EQ(wcwidth(static_cast<wchar_t>(braille)), 1);
  }
}

}  // namespace
}  // namespace vlx
