// The motor diagrams J to N of the electrical menu, driven through the real
// program: pixels the drawing must light, the labels in their cells, and
// the way back to the menu.
#include "electrical/motor_diagrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "lit_pixels.h"

namespace vlx {
namespace {

using testing::Point;
using testing::PointSet;
using testing::Screen;

constexpr int kCell = 8;

struct Label {
  int row;
  int column;
  std::string text;
};

// The picture a finished run left on the graphics screen.
class Picture {
 public:
  explicit Picture(const Screen& s) : frame_(s.run->console().Snapshot()) {}
  bool Shown() const { return frame_.graphics && frame_.pixels != nullptr; }
  bool Lit(Point p) const {
    return (*frame_.pixels)[static_cast<std::size_t>(p.second) * kPixelWidth + p.first] != 0;
  }
  bool Intact(int row, int column) const { return frame_.glyph_intact[row - 1][column - 1]; }
  PointSet LitPixels() const {
    PointSet lit;
    for (int y = 0; y < kPixelHeight; ++y) {
      for (int x = 0; x < kPixelWidth; ++x) {
        if (Lit({x, y})) lit.insert({x, y});
      }
    }
    return lit;
  }

 private:
  Frame frame_;
};

struct DiagramCase {
  const char* key;
  std::vector<Label> labels;  // the title first, then a selection
  std::vector<Point> lit;     // circle extremes, macro corners, dash starts, hump tops
};

const std::vector<DiagramCase>& Diagrams() {
  static const std::vector<DiagramCase> cases = {
      {"J",
       {{1, 26, "SERIES-TYPE UNIVERSAL MOTOR"},
        {22, 10, "LINES FROM THE BRUSHES TO THE COILS. MOTOR RUNS ON A.C. OR D.C."},
        {17, 63, "LINE"},
        {5, 63, "LINE"},
        {11, 32, "B"},
        {11, 49, "B"},
        {8, 39, "ARM."}},
       {{260, 80}, {380, 80}, {320, 105}, {300, 80}, {340, 80}, {284, 37}, {278, 40},
        {356, 120}, {476, 40}, {484, 40}, {476, 133}, {220, 70}, {220, 40}, {250, 40},
        {420, 90}, {420, 123}, {362, 123}, {220, 133}, {474, 133}, {400, 80}, {404, 78},
        {420, 45}, {270, 45}, {262, 39}, {220, 90}, {220, 115}, {228, 115}, {378, 121}}},
      {"K",
       {{1, 27, "SPLIT PHASE INDUCTION MOTOR"},
        {7, 52, "T1"},
        {21, 30, "whichever leads are accessable."},
        {16, 1, "N.E.M.A. COLOR CODES"},
        {20, 1, "T3-Orange P1-No Color"},
        {15, 59, "L2"},
        {16, 43, "SW"}},
       {{160, 90}, {280, 90}, {220, 65}, {220, 115}, {212, 90}, {228, 90}, {264, 90},
        {220, 72}, {172, 86}, {176, 90}, {180, 86}, {184, 47}, {256, 47}, {304, 72},
        {304, 108}, {440, 60}, {460, 90}, {440, 120}, {420, 90}, {160, 40}, {300, 30},
        {400, 45}, {440, 70}, {340, 75}, {400, 100}, {375, 69}, {324, 111}, {350, 110},
        {360, 106}, {360, 111}, {438, 110}, {442, 69}}},
      {"L",
       {{1, 25, "CAPACITOR START INDUCTION MOTOR"},
        {16, 39, "C"},
        {10, 51, "T8"},
        {21, 1, "T4-Yellow P2-Brown"},
        {16, 43, "SW"}},
       {{160, 90}, {264, 90}, {176, 90}, {184, 47}, {304, 90}, {420, 90}, {375, 69},
        {315, 111}, {320, 107}, {320, 115}, {321, 107}, {327, 115}, {328, 107}, {359, 111},
        {360, 106}}},
      {"M",
       {{11, 47, "C"},
        {1, 20, "3-LEAD PERMANENT SPLIT CAPACITOR MOTOR"},
        {17, 60, "C.C.W."},
        {8, 52, "Red"},
        {16, 52, "Black"},
        {22, 17, "TO RED OR BLACK LEAD (EITHER END OF CAPACITOR)"}},
       {{200, 90}, {320, 90}, {260, 65}, {260, 115}, {252, 90}, {268, 90}, {304, 90},
        {260, 72}, {300, 86}, {308, 86}, {224, 47}, {296, 47}, {174, 108}, {174, 72},
        {178, 50}, {456, 30}, {464, 130}, {180, 60}, {200, 50}, {180, 40}, {300, 30},
        {180, 120}, {270, 130}, {360, 110}, {354, 90}, {366, 90}, {410, 130}, {330, 50},
        {360, 70}, {354, 88}, {366, 88}, {410, 50}, {460, 70}, {456, 60}, {464, 60},
        {460, 100}, {456, 120}, {464, 120}}},
      {"N",
       {{1, 25, "SHADED POLE INDUCTION MOTOR"},
        {8, 60, "L1"},
        {13, 60, "L2"},
        {21, 10, "ELECTRICALLY REVERSABLE. THEY ARE CHEAP, AND HAVE NO SWITCHES"},
        {24, 10, "IS ALWAYS DISPLACED LESS THAN 90 DEG. FROM THE MAIN WINDING."}},
       {{200, 80}, {440, 80}, {320, 30}, {320, 130}, {280, 80}, {360, 80}, {320, 63},
        {320, 97}, {394, 62}, {394, 98}, {264, 49}, {290, 36}, {234, 67}, {220, 74},
        {208, 68}, {292, 24}, {304, 30}, {288, 37}, {456, 60}, {464, 101}, {428, 59},
        {428, 101}}},
  };
  return cases;
}

TEST(MotorDiagrams, StepsLightTheirPixelsAndLabelsHoldTheirCells) {
  for (const DiagramCase& c : Diagrams()) {
    SCOPED_TRACE(c.key);
    const Screen s(std::string("<Esc>") + c.key);
    const Picture picture(s);
    ASSERT_TRUE(picture.Shown());
    for (const Point& p : c.lit) EXPECT_TRUE(picture.Lit(p)) << p.first << "," << p.second;
    for (const Label& label : c.labels) {
      const int length = static_cast<int>(label.text.size());
      EXPECT_EQ(s.Text(label.row, label.column, length), label.text);
      // Labels come after the drawing, so each keeps its whole glyph.
      for (int column = label.column; column < label.column + length; ++column) {
        EXPECT_TRUE(picture.Intact(label.row, column)) << label.text << " column " << column;
      }
    }
    EXPECT_EQ(s.Beeps(), 0);
  }
}

TEST(MotorDiagrams, ArmatureLabelWinsOverTheArmatureTop) {
  GraphicsScreen armature;
  armature.DrawCircle(320, 80, 60);
  bool armature_crosses_label = false;
  for (int y = 7 * kCell; y < 8 * kCell; ++y) {
    for (int x = 38 * kCell; x < 42 * kCell; ++x) armature_crosses_label |= armature.PixelAt(x, y);
  }
  ASSERT_TRUE(armature_crosses_label) << "the label cells would not be tested";
  const Screen s("<Esc>J");
  const Picture picture(s);
  for (int column = 39; column <= 42; ++column) EXPECT_TRUE(picture.Intact(8, column)) << column;
  EXPECT_TRUE(picture.Lit({320, 55})) << "the armature above the label stays";
}

// The brush outlines around the two "B" labels stay whole: the labels sit
// inside without touching them.
TEST(MotorDiagrams, BrushOutlinesSurroundTheirLabels) {
  const Screen s("<Esc>J");
  const Picture picture(s);
  struct Brush {
    int open_x, closed_x;  // the side towards the armature is open
  };
  for (const Brush b : {Brush{263, 240}, Brush{377, 400}}) {
    const int step = b.open_x < b.closed_x ? 1 : -1;
    for (int x = b.open_x; x != b.closed_x + step; x += step) {
      EXPECT_TRUE(picture.Lit({x, 71})) << x;
      EXPECT_TRUE(picture.Lit({x, 89})) << x;
    }
    for (int y = 71; y <= 89; ++y) EXPECT_TRUE(picture.Lit({b.closed_x, y})) << y;
  }
}

// Where each dashed reversing path must leave gaps, and its solid last
// segment that must have none.
TEST(MotorDiagrams, ReversingPathsAreDashedUpToTheirSolidLastSegment) {
  const Screen s("<Esc>J");
  const Picture picture(s);
  // &HC0C0 from x 262: two on, six off.
  for (int x = 262; x <= 277; ++x) EXPECT_EQ(picture.Lit({x, 45}), (x - 262) % 8 < 2) << x;
  for (int x = 220; x <= 235; ++x) EXPECT_EQ(picture.Lit({x, 115}), (x - 220) % 8 < 2) << x;
  // &HCCCC from the second point: two on, two off.
  for (int y = 100; y <= 115; ++y) EXPECT_EQ(picture.Lit({220, y}), (115 - y) % 4 < 2) << y;
  for (int y = 45; y <= 60; ++y) EXPECT_EQ(picture.Lit({420, y}), (y - 45) % 4 < 2) << y;
  // &H8888 from the left end: one on, three off.
  for (const Point& p : {Point{400, 80}, Point{404, 78}, Point{220, 90}, Point{224, 88}}) {
    EXPECT_TRUE(picture.Lit(p)) << p.first;
  }
  for (const Point& p : {Point{402, 79}, Point{222, 89}}) EXPECT_FALSE(picture.Lit(p)) << p.first;
  for (int y = 40; y <= 45; ++y) EXPECT_TRUE(picture.Lit({262, y})) << y;
  for (int y = 115; y <= 123; ++y) EXPECT_TRUE(picture.Lit({378, y})) << y;
}

bool InCell(Point p, int row, int column) {
  return p.first / kCell + 1 == column && p.second / kCell + 1 == row;
}

// The capacitor-start picture is the split-phase one except for the title
// row, the capacitor in the lead from (310, 111) and its label "C".
TEST(MotorDiagrams, CapacitorStartDiffersFromSplitPhaseOnlyInTitleCapacitorAndLabel) {
  const PointSet split = Picture(Screen("<Esc>K")).LitPixels();
  const PointSet capacitor = Picture(Screen("<Esc>L")).LitPixels();
  std::vector<Point> differing;
  std::set_symmetric_difference(split.begin(), split.end(), capacitor.begin(), capacitor.end(),
                                std::back_inserter(differing));
  bool title = false, lead = false, label = false;
  for (const Point& p : differing) {
    const bool in_title = p.second < kCell;
    const bool in_lead = p.first >= 310 && p.first <= 360 && p.second >= 107 && p.second <= 115;
    const bool in_label = InCell(p, 16, 39);
    EXPECT_TRUE(in_title || in_lead || in_label) << p.first << "," << p.second;
    title |= in_title;
    lead |= in_lead;
    label |= in_label;
  }
  EXPECT_TRUE(title && lead && label);
  // The plain lead runs through where the capacitor leaves its gap.
  EXPECT_TRUE(split.count({324, 111}));
  EXPECT_FALSE(capacitor.count({324, 111}));
}

TEST(MotorDiagrams, EachDiagramStartsFromABlankSurface) {
  const Screen s("<Esc>JxK");  // the universal motor, any key, then the split phase
  const Picture picture(s);
  ASSERT_TRUE(picture.Shown());
  EXPECT_FALSE(picture.Lit({476, 40})) << "a line terminal of the first diagram";
  EXPECT_FALSE(picture.Lit({320, 105})) << "the first armature";
  EXPECT_EQ(s.Text(1, 27, 27), "SPLIT PHASE INDUCTION MOTOR");
}

// Any key leaves, is not acted on, and the menu comes back in the text
// colours (a colour file makes every slot distinct: TextFg 1 on TextBg 2).
TEST(MotorDiagrams, AnyKeyReturnsToTheElectricalMenuInTheTextColours) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  for (const char* diagram : {"J", "K", "L", "M", "N"}) {
    for (const char* key : {"x", "<Esc>", "M", "0", "<F1>", "<Enter>"}) {
      SCOPED_TRACE(std::string(diagram) + " then " + key);
      const Screen s(std::string("<Esc>") + diagram + key, false, folder);
      EXPECT_FALSE(s.run->console().GraphicsShown());
      EXPECT_EQ(s.session().active_menu, 2);
      EXPECT_EQ(s.Text(1, 25, 34), "ELECTRICAL CALCULATIONS AND TABLES");
      EXPECT_EQ(s.At(20, 40), (Cell{' ', 1, 2}));
      EXPECT_EQ(s.At(12, 4), (Cell{')', 1, 2}));
      EXPECT_EQ(s.Beeps(), 0);
    }
  }
}

}  // namespace
}  // namespace vlx
