#include "graphics/diagram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lit_pixels.h"

namespace vlx {
namespace {

using testing::LitPixels;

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
static_assert(std::size(kSample) == 8);

TEST(DiagramTest, PlayingPerformsTheOperationsInOrder) {
  GraphicsScreen screen;
  PlayDiagram(screen, kSample, [](const LabelStep&) {});
  GraphicsScreen reference;
  reference.PlotPoint(150, 20);
  reference.RunDrawMacro("R50;");
  reference.DrawCircle(150, 20, 4);
  reference.DrawArc(220, 90, 44, 0, 3.14);
  reference.DrawLine(400, 80, 420, 70, 0x8888);
  reference.DrawLine(10, 190, 30, 190);
  EXPECT_EQ(LitPixels(screen), LitPixels(reference));
  EXPECT_EQ(screen.Pen(), reference.Pen());
}

TEST(DiagramTest, LabelsArePassedOnInOrder) {
  std::vector<std::string> texts;
  GraphicsScreen screen;
  PlayDiagram(screen, kSample, [&](const LabelStep& label) { texts.emplace_back(label.text); });
  EXPECT_EQ(texts, (std::vector<std::string>{"FIRST", "SECOND"}));
}

TEST(DiagramTest, PlayingKeepsLabelsBetweenTheirNeighbouringSteps) {
  GraphicsScreen screen;
  std::vector<bool> circle_drawn_at_label;
  PlayDiagram(screen, kSample, [&](const LabelStep&) {
    circle_drawn_at_label.push_back(screen.PixelAt(146, 20));  // left end of the circle
  });
  EXPECT_EQ(circle_drawn_at_label, (std::vector<bool>{false, true}));
  EXPECT_TRUE(screen.PixelAt(200, 20)) << "the macro ran before the first label";
}

}  // namespace
}  // namespace vlx
