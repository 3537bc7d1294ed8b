/*
 * Checks the 8x8 font's promises: codes 33 to 126 each have a distinct, visible shape, the space
 * is blank, and codes outside 32 to 126 share one box, tested on samples.
 */
#include "graphics/font8x8.h"

#include <gtest/gtest.h>

#include <map>

namespace vlx {
namespace {

bool Blank(const GlyphBitmap& glyph) {
  for (std::uint8_t row : glyph) {
    if (row != 0) return false;
  }
  return true;
}

TEST(Font8x8Test, EveryPrintableCharacterHasItsOwnShape) {
  std::map<GlyphBitmap, int> seen;
  for (int code = 33; code <= 126; ++code) {
    const GlyphBitmap& glyph = Glyph8x8(static_cast<std::uint8_t>(code));
    EXPECT_FALSE(Blank(glyph)) << static_cast<char>(code);
    // A repeated shape leaves the map unchanged, so the iterator points to the earlier code and
    // the message can name both characters.
    const auto [it, fresh] = seen.emplace(glyph, code);
    EXPECT_TRUE(fresh) << static_cast<char>(code) << " looks like " << static_cast<char>(it->second);
  }
  EXPECT_TRUE(Blank(Glyph8x8(' ')));
}

TEST(Font8x8Test, CodesWithoutAShapeShowAsOneBox) {
  const GlyphBitmap& box = Glyph8x8(0);
  EXPECT_FALSE(Blank(box));
  for (int code : {1, 31, 127, 128, 205, 255}) EXPECT_EQ(Glyph8x8(static_cast<std::uint8_t>(code)), box) << code;
  for (int code = 32; code <= 126; ++code) EXPECT_NE(Glyph8x8(static_cast<std::uint8_t>(code)), box) << code;
}

}  // namespace
}  // namespace vlx
