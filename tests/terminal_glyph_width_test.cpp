// Every glyph the terminal front end sends must take exactly one column,
// or the rest of its row would shift on screen.
#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>

#include "platform/cp437.h"

namespace vlx {
namespace {

TEST(TerminalGlyphWidthTest, EveryCellGlyphIsOneColumnWide) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (int code = 0; code < 256; ++code) {
    const auto glyph = static_cast<wchar_t>(Cp437ToUnicode(static_cast<std::uint8_t>(code)));
    EXPECT_EQ(wcwidth(glyph), 1) << "code " << code;
  }
}

TEST(TerminalGlyphWidthTest, EveryBraillePatternIsOneColumnWide) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (wchar_t braille = 0x2800; braille <= 0x28FF; ++braille) ASSERT_EQ(wcwidth(braille), 1);
}

}  // namespace
}  // namespace vlx
