/*
 * Types a whole pad design and examines the diagram it leads to, in three ways: the labels at
 * their text positions, single pixels of the drawing, and the return to the text screen after a
 * key. The values expected beside the resistors are the arms that the design tests work out, now
 * with two decimals. Labels are given as row, column and text, pixels as x and y.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "diagram_checks.h"
#include "topic_screen_checks.h"

namespace vlx {
namespace {

using testing::DistinctColours;
using testing::ExpectLabels;
using testing::Label;
using testing::Lit;
using testing::Screen;

// The pad digit takes no Enter and runs into the input impedance: pad 1 with 600, 150 and 20
// starts with B1600<Enter>.
std::string PadKeys(char pad, const char* in, const char* out, const char* db) {
  return std::string("B") + pad + in + "<Enter>" + out + "<Enter>" + db + "<Enter>";
}

TEST(PadDiagram, EveryPadWritesEachArmBesideItsResistor) {
  struct Case {
    char pad;
    std::vector<Label> labels;
  };
  const std::vector<Label> every_pad = {{19, 32, " 20 db ATTENUATION"},
                                        {7, 13, "INPUT"},
                                        {7, 65, "OUTPUT"},
                                        {8, 6, "  600.00 Ohms"},
                                        {8, 61, "  600.00 Ohms"}};
  // The split arms appear once for each resistor: the H pad shows 245.50 four times and the O pad
  // 1485.00 twice, while their shunts are written whole, as in the T and PI pads.
  const Case cases[] = {
      {'1',
       {{23, 33, "UNBALANCED T-PAD"},
        {1, 22, "    490.90 Ohms"},
        {1, 46, "    490.90 Ohms"},
        {10, 42, "    121.20 Ohms"}}},
      {'2',
       {{23, 33, "BALANCED  H-PAD"},
        {1, 23, "    245.50 Ohms"},
        {1, 48, "    245.50 Ohms"},
        {8, 43, "    121.20 Ohms"},
        {11, 23, "    245.50 Ohms"},
        {11, 48, "    245.50 Ohms"}}},
      {'3',
       {{23, 33, "UNBALANCED PI-PAD"},
        {1, 35, "     2970.00 Ohms"},
        {10, 4, "    733.30 Ohms"},
        {10, 59, "    733.30 Ohms"}}},
      {'4',
       {{23, 33, "  BALANCED O-PAD"},
        {1, 35, "    1485.00 Ohms"},
        {10, 8, "    733.30 Ohms"},
        {10, 61, "    733.30 Ohms"},
        {15, 35, "    1485.00 Ohms"}}},
  };
  for (const Case& c : cases) {
    Screen s(PadKeys(c.pad, "600", "600", "20"));
    // Without a diagram the label checks would mean nothing, so the test ends here.
    ASSERT_TRUE(s.run->console().GraphicsShown()) << c.pad;
    EXPECT_EQ(s.Beeps(), 0) << c.pad;
    ExpectLabels(s, every_pad, std::string("pad ") + c.pad);
    ExpectLabels(s, c.labels, std::string("pad ") + c.pad);
  }
}

TEST(PadDiagram, UnequalImpedancesAndTheAttenuationInThePlainNumberFormat) {
  struct Case {
    std::string keys;
    std::vector<Label> labels;
  };
  // Swapping 600 and 150 swaps the two shunts of the PI pad, which shows that each value stands on
  // its own side. Ohms have two decimals, so 75.125 becomes 75.13, but the attenuation keeps the
  // digits it needs: 5 has no decimals and .25 no leading zero.
  const Case cases[] = {
      {PadKeys('1', "600", "150", "20"),
       {{1, 22, "    551.50 Ohms"},
        {1, 46, "     92.40 Ohms"},
        {10, 42, "     60.60 Ohms"},
        {8, 61, "  150.00 Ohms"}}},
      {PadKeys('3', "600", "150", "20"),
       {{1, 35, "     1485.00 Ohms"}, {10, 4, "    973.80 Ohms"}, {10, 59, "    163.20 Ohms"}}},
      {PadKeys('3', "150", "600", "20"),
       {{10, 4, "    163.20 Ohms"}, {10, 59, "    973.80 Ohms"}, {8, 6, "  150.00 Ohms"}}},
      {PadKeys('4', "600", "150", "20"),
       {{1, 35, "     742.50 Ohms"},
        {10, 8, "    973.80 Ohms"},
        {10, 61, "    163.20 Ohms"},
        {15, 35, "     742.50 Ohms"}}},
      {PadKeys('3', "600", "600", "5"), {{19, 32, " 5 db ATTENUATION"}}},
      {PadKeys('1', "600", "600", "12.5"), {{19, 32, " 12.5 db ATTENUATION"}}},
      {PadKeys('1', "600", "600", ".25"), {{19, 32, " .25 db ATTENUATION"}}},
      {PadKeys('2', "600", "600", "150"), {{19, 32, " 150 db ATTENUATION"}}},
      {PadKeys('1', "75.125", "600", "20"), {{8, 6, "   75.13 Ohms"}}},
  };
  for (const Case& c : cases) {
    Screen s(c.keys);
    ASSERT_TRUE(s.run->console().GraphicsShown()) << c.keys;
    ExpectLabels(s, c.labels, c.keys);
  }
}

TEST(PadDiagram, EveryPadDrawsItsOwnResistorsAndLines) {
  struct Feature {
    int x;
    int y;
    const char* what;
    std::array<bool, 4> drawn;  // T, H, PI, O
  };
  // The points are picked where the pads differ. At x 225 the lower line is missing in the H pad
  // because a resistor stands there, and the point at y 95 is lit in its place; the O pad has the
  // same exchange in the middle, at x 325 and x 310. The dark point inside the title frame makes
  // sure that the frame is an outline and not a filled block.
  const Feature features[] = {
      {154, 20, "upper input terminal", {true, true, true, true}},
      {175, 100, "lower input lead", {true, true, true, true}},
      {496, 100, "lower output terminal", {true, true, true, true}},
      {275, 100, "lower line piece", {true, true, true, true}},
      {375, 20, "upper line piece", {true, true, true, true}},
      {250, 169, "frame around the title", {true, true, true, true}},
      {325, 180, "inside the title frame", {false, false, false, false}},
      {225, 15, "upper input series resistor", {true, true, false, false}},
      {425, 25, "upper output series resistor", {true, true, false, false}},
      {315, 60, "middle shunt resistor", {true, true, false, false}},
      {325, 90, "middle shunt to the lower line", {true, true, false, false}},
      {225, 100, "lower line outer piece", {true, false, true, true}},
      {325, 100, "lower line middle piece", {true, true, true, false}},
      {225, 95, "lower series resistors", {false, true, false, false}},
      {310, 95, "lower series resistor", {false, false, false, true}},
      {325, 15, "upper series resistor", {false, false, true, true}},
      {225, 20, "upper line outer piece", {false, false, true, true}},
      {180, 60, "input shunt resistor", {false, false, true, true}},
      {190, 30, "input shunt upper lead", {false, false, true, true}},
      {470, 60, "output shunt resistor", {false, false, true, true}},
      {460, 85, "output shunt lower lead", {false, false, true, true}},
  };
  for (int pad = 0; pad < 4; ++pad) {
    Screen s(PadKeys(static_cast<char>('1' + pad), "600", "600", "20"));
    ASSERT_TRUE(s.run->console().GraphicsShown()) << pad + 1;
    for (const Feature& f : features) {
      // The order T, H, PI, O in drawn matches the digits 1 to 4 typed for the pads, so pad serves
      // as the index for both.
      EXPECT_EQ(Lit(s, f.x, f.y), f.drawn[pad]) << "pad " << pad + 1 << ": " << f.what;
    }
  }
}

TEST(PadDiagram, AnyKeyReturnsToTheChoiceOfPadInTheTextColours) {
  const auto folder = DistinctColours();
  // A letter, Esc and an arrow key stand for the kinds of key; Esc must not leave the topic from
  // here.
  for (const char* key : {"x", "<Esc>", "<Down>"}) {
    Screen s(PadKeys('4', "600", "600", "20") + key, false, folder);
    EXPECT_FALSE(s.run->console().GraphicsShown()) << key;
    EXPECT_EQ(s.Text(1, 2, 17), "ATTENUATOR DESIGN") << key;
    EXPECT_EQ(s.Text(25, 2, 12), "[Select 1-4]") << key;
    // An empty cell in 1 on 2 shows that the text screen came back in the scheme's text colours
    // and kept nothing of the diagram's.
    EXPECT_EQ(s.At(12, 1), (Cell{' ', 1, 2})) << key;
    EXPECT_EQ(s.Beeps(), 0) << key;
  }
}

}  // namespace
}  // namespace vlx
