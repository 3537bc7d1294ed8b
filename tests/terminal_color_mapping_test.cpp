// PC colour numbers on curses terminals of each colour depth.
#include "platform/terminal/output/color_mapping.h"

#include <gtest/gtest.h>
#include <ostream>

#include "toolkit/color_scheme.h"

namespace vlx {
namespace {

// PC numbers keep blue in bit 0 and red in bit 2, while curses has them the other way round. So 1
// and 4 trade places, and with them 3 and 6; black, green, magenta and white keep their numbers.
TEST(CursesBaseColorTest, SwapsRedAndBlue) {
  const short expected[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                             COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(CursesBaseColor(pc), expected[pc]) << "PC colour " << pc;
}

// The expected look is foreground, background and attributes, in curses numbers.
struct LookCase {
  const char* name;
  int fg, bg;
  ColorDepth depth;
  CellLook expected;
  friend void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
};

class LookOfTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookOfTest, MatchesThePcScreen) {
  const LookCase& c = GetParam();
  EXPECT_EQ(LookOf(c.fg, c.bg, c.depth), c.expected);
}

constexpr auto k16 = ColorDepth::kSixteen;
constexpr auto k8 = ColorDepth::kEight;
constexpr auto kMono = ColorDepth::kNone;

// A foreground of 31 is 16 + 15: the 16 means blinking and 15 is bright white. The background uses
// its low three bits, so 9 is blue and 12 is red. With sixteen colours brightness adds 8 to the
// colour, with eight it becomes A_BOLD, and without colours the cases expect white on black.
INSTANTIATE_TEST_SUITE_P(
    Colours, LookOfTest,
    ::testing::Values(
        LookCase{"GreyOnBlack", 7, 0, k16, {COLOR_WHITE, COLOR_BLACK, A_NORMAL}},
        LookCase{"WhiteOnBlue", 15, 1, k16, {COLOR_WHITE + 8, COLOR_BLUE, A_NORMAL}},
        LookCase{"DarkGrey", 8, 0, k16, {COLOR_BLACK + 8, COLOR_BLACK, A_NORMAL}},
        LookCase{"LightBlue", 9, 0, k16, {COLOR_BLUE + 8, COLOR_BLACK, A_NORMAL}},
        LookCase{"Yellow", 14, 0, k16, {COLOR_YELLOW + 8, COLOR_BLACK, A_NORMAL}},
        LookCase{"LightRed", 12, 0, k16, {COLOR_RED + 8, COLOR_BLACK, A_NORMAL}},
        LookCase{"Brown", 6, 0, k16, {COLOR_YELLOW, COLOR_BLACK, A_NORMAL}},
        LookCase{"BlinkingWhite", 31, 0, k16, {COLOR_WHITE + 8, COLOR_BLACK, A_BLINK}},
        LookCase{"BlinkingGrey", 23, 1, k16, {COLOR_WHITE, COLOR_BLUE, A_BLINK}},
        LookCase{"Background9IsBlue", 14, 9, k16, {COLOR_YELLOW + 8, COLOR_BLUE, A_NORMAL}},
        LookCase{"Background12IsRed", 15, 12, k16, {COLOR_WHITE + 8, COLOR_RED, A_NORMAL}},
        LookCase{"Background15IsGrey", 0, 15, k16, {COLOR_BLACK, COLOR_WHITE, A_NORMAL}},
        LookCase{"EightColourBrightIsBold", 14, 0, k8, {COLOR_YELLOW, COLOR_BLACK, A_BOLD}},
        LookCase{"EightColourBlinkingWhite", 31, 4, k8,
                 {COLOR_WHITE, COLOR_RED, A_BOLD | A_BLINK}},
        LookCase{"EightColourDarkStaysPlain", 2, 7, k8, {COLOR_GREEN, COLOR_WHITE, A_NORMAL}},
        LookCase{"MonoWithoutBarsIsPlain", 0, 7, kMono, {COLOR_WHITE, COLOR_BLACK, A_NORMAL}},
        LookCase{"MonoBlinkingBlinks", 31, 1, kMono, {COLOR_WHITE, COLOR_BLACK, A_BLINK}}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// Without colours the bars of every preset are reversed and nothing else
// is: the bars stand out whatever the scheme.
TEST(MonochromeLookOfTest, ReversesExactlyTheBarCellsOfEveryPreset) {
  for (const ColorPreset& preset : kColorPresets) {
    const auto number = [&](Slot slot) { return ColorNumber(preset.scheme[slot]); };
    // The bar is recognised by its two colour numbers alone, so a preset whose text, accent or
    // rule used the same pair would fail here.
    const BarColors bars{static_cast<std::uint8_t>(number(Slot::BarFg)),
                         static_cast<std::uint8_t>(number(Slot::BarBg))};
    // The first element names std::pair so that the bare braces after it can take the same type.
    for (auto [fg, bg] : {std::pair{Slot::TextFg, Slot::TextBg}, {Slot::AccentFg, Slot::AccentBg},
                          {Slot::RuleFg, Slot::RuleBg}}) {
      // The third argument says whether the cell is blank, and the last is the attribute that
      // stands in for blinking.
      EXPECT_EQ(MonochromeLookOf(number(fg), number(bg), false, bars, A_BLINK).attrs, A_NORMAL)
          << preset.caption;
    }
    EXPECT_EQ(MonochromeLookOf(bars.fg, bars.bg, false, bars, A_BLINK).attrs, A_REVERSE) << preset.caption;
    // Setting bit 16 makes the bar's foreground blink. The match with the bar must ignore that
    // bit, and the given A_BOLD is added to the reversal.
    EXPECT_EQ(MonochromeLookOf(bars.fg | 16, bars.bg, false, bars, A_BOLD).attrs, A_REVERSE | A_BOLD)
        << "blinking in a bar, on a terminal that cannot blink: " << preset.caption;
  }
}

// A bar's blanks are often drawn with foreground = background: they are
// the bar all the same, as their background shows in colour.
TEST(MonochromeLookOfTest, BlanksOnTheBarBackgroundAreTheBar) {
  const BarColors bars{15, 12};
  // A blank shows nothing but its background, so matching 12 is enough whatever the foreground, as
  // the next line confirms with 1.
  EXPECT_EQ(MonochromeLookOf(12, 12, true, bars, A_BLINK).attrs, A_REVERSE);
  EXPECT_EQ(MonochromeLookOf(1, 12, true, bars, A_BLINK).attrs, A_REVERSE);
  // Reversing this glyph would make visible what colour hides, so it stays plain.
  EXPECT_EQ(MonochromeLookOf(12, 12, false, bars, A_BLINK).attrs, A_NORMAL) << "a glyph unseen in colour";
  EXPECT_EQ(MonochromeLookOf(15, 1, true, bars, A_BLINK).attrs, A_NORMAL) << "a blank of the text";
}

// With foreground and background both 0 the bar cannot be told from an ordinary black blank.
// Treating it as a bar would reverse the empty parts of the screen, so such a pair is ignored.
TEST(MonochromeLookOfTest, BarsOfOneColourMarkNothing) {
  EXPECT_EQ(MonochromeLookOf(0, 0, true, {0, 0}, A_BLINK).attrs, A_NORMAL);
}

// The steps lie at 16 and 8: a terminal with 256 colours is still used as one with sixteen, and
// one without colour support gets kNone.
TEST(DepthForColorsTest, FollowsTheTerminal) {
  EXPECT_EQ(DepthForColors(256, true), ColorDepth::kSixteen);
  EXPECT_EQ(DepthForColors(16, true), ColorDepth::kSixteen);
  EXPECT_EQ(DepthForColors(8, true), ColorDepth::kEight);
  EXPECT_EQ(DepthForColors(0, false), ColorDepth::kNone);
}

}  // namespace
}  // namespace vlx
