/*
 * Runs drawing macros on a GraphicsScreen and checks which pixels are lit and where the pen ends.
 * The expected pixels are either a set of points worked out in the test or a second screen drawn
 * with DrawLine. Rows grow downward, so U lowers y and D raises it. The later tests turn to
 * malformed, huge and random macros, where the random ones take their expected moves from
 * FollowDrawMacro.
 */
#include "graphics/draw_macro.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "graphics/graphics_screen.h"
#include "lit_pixels.h"

namespace vlx {
namespace {

using testing::LitPixels;
using testing::PointSet;

// The points of the outline of the box with corners (left, top), (right, bottom).
PointSet BoxOutline(int left, int top, int right, int bottom) {
  // The corners are inserted twice, which a set keeps as one point each.
  PointSet outline;
  for (int x = left; x <= right; ++x) outline.insert({{x, top}, {x, bottom}});
  for (int y = top; y <= bottom; ++y) outline.insert({{left, y}, {right, y}});
  return outline;
}

TEST(DrawMacroTest, RectangleFromAPlottedCorner) {
  GraphicsScreen screen;
  screen.PlotPoint(200, 25);
  // Goes up to (200, 15), right to (250, 15), down to (250, 25) and back, so the pen ends where it
  // began.
  screen.RunDrawMacro("U10;R50;D10;L50;");
  EXPECT_EQ(LitPixels(screen), BoxOutline(200, 15, 250, 25));
  EXPECT_EQ(screen.Pen(), (PenPosition{200, 25}));
}

TEST(DrawMacroTest, BlankRelativeMoveDrawsNothing) {
  GraphicsScreen screen;
  screen.PlotPoint(100, 50);
  // The signs make the move relative: the pen goes from 100 to 110 unseen, and R5 then lights both
  // ends of its line, 110 to 115.
  screen.RunDrawMacro("BM+10,-0;R5;");
  PointSet expected{{100, 50}};
  for (int x = 110; x <= 115; ++x) expected.insert({x, 50});
  EXPECT_EQ(LitPixels(screen), expected);
  EXPECT_EQ(screen.Pen(), (PenPosition{115, 50}));
}

TEST(DrawMacroTest, ArrowheadFromASeparateCall) {
  GraphicsScreen screen;
  screen.RunDrawMacro("BM176,90;");
  EXPECT_TRUE(LitPixels(screen).empty());
  // Continues from (176, 90), where the earlier call left the pen: H4 draws to (172, 86), F4 goes
  // back and E4 draws to (180, 86).
  screen.RunDrawMacro("H4;F4;E4;");
  PointSet expected;
  for (int i = 0; i <= 4; ++i) expected.insert({{176 - i, 90 - i}, {176 + i, 90 - i}});
  EXPECT_EQ(LitPixels(screen), expected);
  EXPECT_EQ(screen.Pen(), (PenPosition{180, 86}));
}

// Each command run from (300, 100): where the pen ends and whether the move
// drew a line from the start to there.
TEST(DrawMacroTest, CommandsMoveThePenAsWritten) {
  struct Case {
    const char* macro;
    PenPosition end;
    bool draws;
  };
  // A missing count means 1, as in "r". A sign on the first number makes M relative: "M+5" moves
  // by 5 and 0, while "M10,-5" goes to the absolute point (10, -5), above the surface.
  const Case cases[] = {
      {"U7", {300, 93}, true},        {"D7", {300, 107}, true},     {"L7", {293, 100}, true},
      {"R7", {307, 100}, true},       {"E3", {303, 97}, true},      {"F3", {303, 103}, true},
      {"G3", {297, 103}, true},       {"H3", {297, 97}, true},      {"r", {301, 100}, true},
      {"u 12", {300, 88}, true},      {"M+40,+10", {340, 110}, true}, {"M-14,+7", {286, 107}, true},
      {"m 10 , 20", {10, 20}, true},  {"M10,-5", {10, -5}, true},   {"BM-0,+0", {300, 100}, false},
      {"bm250,20", {250, 20}, false}, {"B R9", {309, 100}, false},  {"M+5", {305, 100}, true},
  };
  for (const Case& c : cases) {
    GraphicsScreen screen;
    screen.PlotPoint(300, 100);
    GraphicsScreen reference;
    // Both screens start with the same plotted point, so after a blank move that point alone must
    // be lit.
    reference.PlotPoint(300, 100);
    if (c.draws) reference.DrawLine(300, 100, c.end.x, c.end.y);
    screen.RunDrawMacro(c.macro);
    EXPECT_EQ(screen.Pen(), c.end) << c.macro;
    EXPECT_EQ(LitPixels(screen), LitPixels(reference)) << c.macro;
  }
}

TEST(DrawMacroTest, BlankMarkAppliesToOneMoveOnly) {
  GraphicsScreen screen;
  // The pen jumps to 10, moves unseen to 15 because of the second B, and then draws to 20.
  screen.RunDrawMacro("BM10,10;BR5R5");
  PointSet expected;
  for (int x = 15; x <= 20; ++x) expected.insert({x, 10});
  EXPECT_EQ(LitPixels(screen), expected);
}

TEST(DrawMacroTest, SeparatorsAndBlanksAreInterchangeable) {
  GraphicsScreen reference;
  reference.RunDrawMacro("BM420,60;R40;D60;L40;U60;");
  for (const char* macro : {"BM420,60;R40 D60 L40 U60;", "BM420,60,R40,D60,L40,U60", "bm420,60\tr40\nd60  l40;;u60"}) {
    GraphicsScreen screen;
    screen.RunDrawMacro(macro);
    EXPECT_EQ(LitPixels(screen), LitPixels(reference)) << macro;
    EXPECT_EQ(screen.Pen(), (PenPosition{420, 60})) << macro;
  }
}

TEST(DrawMacroTest, MalformedMacrosEndWithoutHarm) {
  struct Case {
    // A std::string, not a pointer, so that a macro can hold a zero byte: the last case passes its
    // length and expects both moves, 300 + 3 + 4 = 307.
    std::string macro;
    PenPosition end;
  };
  // M without numbers goes to (0, 0), since a missing number is 0 and no sign makes it relative.
  // Counts too large for an int are held at INT_MAX, and so is the pen: 300 + INT_MAX stays
  // INT_MAX, and moving left by INT_MAX then gives 0.
  const Case cases[] = {
      {"", {300, 100}},
      {"Z", {300, 100}},
      {"BBBB", {300, 100}},
      {";;,, \t", {300, 100}},
      {"M", {0, 0}},
      {"M+", {300, 100}},
      {"M,", {0, 0}},
      {"U-5", {300, 99}},  // a count has no sign: "U" alone, then "-5" passed over
      {"R99999999999", {INT_MAX, 100}},
      {"L99999999999999999999999999999999", {300 - INT_MAX, 100}},
      {"R2147483647R2147483647L2147483647", {0, 100}},  // held at the int limit
      {std::string("R3\0R4", 5), {307, 100}},
  };
  for (const Case& c : cases) {
    GraphicsScreen screen;
    screen.PlotPoint(300, 100);
    screen.RunDrawMacro(c.macro);
    EXPECT_EQ(screen.Pen(), c.end) << c.macro;
  }
}

TEST(DrawMacroTest, HugeMovesDrawOnlyTheVisiblePart) {
  GraphicsScreen screen;
  screen.PlotPoint(300, 100);
  screen.RunDrawMacro("R99999999999");
  PointSet expected;
  for (int x = 300; x < kPixelWidth; ++x) expected.insert({x, 100});
  EXPECT_EQ(LitPixels(screen), expected);
}

// Runs macro on screen and checks it against the moves the interpreter
// reports: the pen ends where they end, and the surface changes exactly
// by their lines (kept on reference), so nothing off those lines is drawn
// and nothing already drawn is cleared.
void ExpectDrawsOnlyItsMoves(GraphicsScreen& screen, GraphicsScreen& reference,
                             const std::string& macro) {
  // Has to come before RunDrawMacro, because it starts from the pen's place before the macro has
  // moved it.
  const PenPosition end = FollowDrawMacro(macro, screen.Pen(), [&](PenPosition from, PenPosition to) {
    reference.DrawLine(from.x, from.y, to.x, to.y);
  });
  screen.RunDrawMacro(macro);
  EXPECT_EQ(screen.Pen(), end) << ::testing::PrintToString(macro);
  EXPECT_TRUE(screen.Pixels() == reference.Pixels()) << ::testing::PrintToString(macro);
}

TEST(DrawMacroTest, RandomBytesNeverBreakTheInterpreter) {
  // A fixed seed, so a failing macro turns up again when the test is rerun.
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 80);
  GraphicsScreen screen;
  GraphicsScreen reference;
  // Both screens keep their drawings from macro to macro. Once they differ, later comparisons
  // would fail as well, so the loop stops at the first failure.
  for (int i = 0; i < 500 && !HasFailure(); ++i) {
    std::string macro(static_cast<std::size_t>(length(random)), '\0');
    for (char& c : macro) c = static_cast<char>(byte(random));
    ExpectDrawsOnlyItsMoves(screen, reference, macro);
  }
  // Letters that mean something, in random order with random numbers.
  const std::string alphabet = "BUDLREFGHMbm+-,; 0123456789999";
  // The bounds are inclusive, hence size() - 1. The repeated 9s in the alphabet make large counts
  // more frequent.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int i = 0; i < 500 && !HasFailure(); ++i) {
    std::string macro(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : macro) c = alphabet[pick(random)];
    ExpectDrawsOnlyItsMoves(screen, reference, macro);
  }
  EXPECT_FALSE(LitPixels(screen).empty());  // the random moves did draw
}

}  // namespace
}  // namespace vlx
