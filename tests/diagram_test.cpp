/*
 * Checks PlayDiagram in its two forms: a plain list of steps, and a list in which each step
 * carries the set of variants it belongs to. Drawing steps change a GraphicsScreen, while label
 * steps go to a callback with their row, column and text. The tests compare the screen with a
 * second one drawn by direct calls, probe single pixels, or collect the labels passed to the
 * callback.
 */
#include "graphics/diagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "lit_pixels.h"

namespace vlx {
namespace {

using testing::LitPixels;

// The order matters to the tests below: the first label stands between the macro and the circle,
// the second after the last line.
constexpr DiagramStep kSample[] = {
    PointStep{150, 20},
    MacroStep{"R50;"},
    LabelStep{3, 20, "FIRST"},
    CircleStep{150, 20, 4},
    ArcStep{220, 90, 44, 0, 3.14},
    LineStep{400, 80, 420, 70, 0x8888},
    LineStep{10, 190, 30, 190},
    LabelStep{5, 1, "SECOND"},
};
// A changed step count stops the build; the direct calls that make up the reference in the next
// test must then change along with the list.
static_assert(std::size(kSample) == 8);

TEST(DiagramTest, PlayingPerformsTheOperationsInOrder) {
  GraphicsScreen screen;
  PlayDiagram(screen, kSample, [](int, int, std::string_view) {});
  GraphicsScreen reference;
  reference.PlotPoint(150, 20);
  reference.RunDrawMacro("R50;");
  reference.DrawCircle(150, 20, 4);
  reference.DrawArc(220, 90, 44, 0, 3.14);
  reference.DrawLine(400, 80, 420, 70, 0x8888);
  reference.DrawLine(10, 190, 30, 190);
  EXPECT_EQ(LitPixels(screen), LitPixels(reference));
  // The pen depends on the order of the steps, so this can tell apart two orders that light the
  // same pixels.
  EXPECT_EQ(screen.Pen(), reference.Pen());
}

TEST(DiagramTest, LabelsArePassedOnInOrder) {
  std::vector<std::string> texts;
  GraphicsScreen screen;
  PlayDiagram(screen, kSample, [&](int, int, std::string_view text) { texts.emplace_back(text); });
  EXPECT_EQ(texts, (std::vector<std::string>{"FIRST", "SECOND"}));
}

TEST(DiagramTest, PlayingKeepsLabelsBetweenTheirNeighbouringSteps) {
  GraphicsScreen screen;
  std::vector<bool> circle_drawn_at_label;
  // The circle has its centre at x = 150 and radius 4, so 146 is its left end. The macro's line
  // runs right from 150 and does not touch that pixel.
  PlayDiagram(screen, kSample, [&](int, int, std::string_view) {
    circle_drawn_at_label.push_back(screen.PixelAt(146, 20));  // left end of the circle
  });
  EXPECT_EQ(circle_drawn_at_label, (std::vector<bool>{false, true}));
  EXPECT_TRUE(screen.PixelAt(200, 20)) << "the macro ran before the first label";
}

// A label as it reached the printer.
struct Printed {
  int row;
  int column;
  std::string text;
  bool operator==(const Printed&) const = default;
};

// Plays steps for variant, collecting the labels printed.
std::vector<Printed> PrintedLabels(std::span<const VariantStep> steps, VariantSet variant,
                                   const LabelValues& values = {}) {
  std::vector<Printed> printed;
  GraphicsScreen screen;
  PlayDiagram(screen, steps, variant, [&](int row, int column, std::string_view text) {
    // The text is copied because a string_view owns nothing and the collected labels outlive the
    // call.
    printed.push_back({row, column, std::string(text)});
  }, values);
  return printed;
}

constexpr VariantSet kFirst = OnlyVariant(0);
constexpr VariantSet kSecond = OnlyVariant(1);
constexpr VariantSet kThird = OnlyVariant(2);

// The third variant has a line but no label, so its list of printed labels must come out empty.
constexpr VariantStep kVariants[] = {
    {kFirst | kSecond, LabelStep{1, 1, "SHARED"}},
    {kFirst, LineStep{0, 10, 9, 10}},
    {kSecond, LabelStep{2, 1, "SECOND ONLY"}},
    {kFirst, LabelStep{3, 1, "FIRST ONLY"}},
    {kFirst | kSecond, LineStep{0, 20, 9, 20}},
    {kThird, LineStep{0, 30, 9, 30}},
};

TEST(DiagramVariants, AVariantPlaysItsOwnAndItsSharedStepsInListOrder) {
  EXPECT_EQ(PrintedLabels(kVariants, kFirst),
            (std::vector<Printed>{{1, 1, "SHARED"}, {3, 1, "FIRST ONLY"}}));
  EXPECT_EQ(PrintedLabels(kVariants, kSecond),
            (std::vector<Printed>{{1, 1, "SHARED"}, {2, 1, "SECOND ONLY"}}));
  EXPECT_TRUE(PrintedLabels(kVariants, kThird).empty());

  const struct {
    VariantSet variant;
    bool line10, line20, line30;
  } cases[] = {{kFirst, true, true, false},
               {kSecond, false, true, false},
               {kThird, false, false, true}};
  // The lines run from x = 0 to 9 at heights 10, 20 and 30, so one probe at x = 5 tells whether
  // each was played.
  for (const auto& c : cases) {
    GraphicsScreen screen;
    PlayDiagram(screen, kVariants, c.variant, [](int, int, std::string_view) {});
    EXPECT_EQ(screen.PixelAt(5, 10), c.line10) << c.variant.bits;
    EXPECT_EQ(screen.PixelAt(5, 20), c.line20) << c.variant.bits;
    EXPECT_EQ(screen.PixelAt(5, 30), c.line30) << c.variant.bits;
  }
}

// The number after the mask is a zero-based index into the values, so the first label shows the
// second value. An empty mask prints the number without a fixed width.
constexpr VariantStep kValueLabels[] = {
    {kFirst, ValueLabelStep{4, 10, "R= ###.##", 1, " K Ohms"}},
    {kFirst, ValueLabelStep{5, 10, "", 0, "db"}},
    {kFirst, ValueLabelStep{6, 10, "C= ##.#", 2}},
};

TEST(DiagramVariants, AValueLabelShowsItsFieldThroughItsMaskThenItsSuffix) {
  // 0.25 shown with one decimal becomes 0.3: an exact half is rounded up, not to the even digit.
  const double numbers[] = {20, 4.5, 0.25};
  EXPECT_EQ(PrintedLabels(kValueLabels, kFirst, numbers),
            (std::vector<Printed>{
                {4, 10, "R=   4.50 K Ohms"}, {5, 10, " 20 db"}, {6, 10, "C=  0.3"}}));
}

// The word takes the place of the number's field and leaves the mask's leading text and the
// suffix. Infinity counts as undefined, as does index 2 when only two values are given.
TEST(DiagramVariants, AValueThatIsNotANumberOrIsMissingIsUndefined) {
  const double numbers[] = {std::nan(""), INFINITY};  // no third value
  EXPECT_EQ(PrintedLabels(kValueLabels, kFirst, numbers),
            (std::vector<Printed>{
                {4, 10, "R= undefined K Ohms"}, {5, 10, "undefineddb"}, {6, 10, "C= undefined"}}));
}

}  // namespace
}  // namespace vlx
