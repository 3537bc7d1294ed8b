/*
 * Drives the program by key scripts to the finished 555 timer drawings and inspects what is on the
 * graphics surface. Both modes run through the same tables of labels and sample pixels, which say
 * what they share and what belongs to one of them. The last test presses one more key and checks
 * that the entry screen comes back.
 */
#include <gtest/gtest.h>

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

// A opens the timer from the first menu, the next letter picks the mode, the values follow, and N
// declines the closing question, which leads to the drawing. The two scripts mix upper and lower
// case, so both are exercised.
constexpr const char* kMonostableKeys = "Am1<Enter>10<Enter>n";
constexpr const char* kAstableKeys = "Aa1000<Enter>60<Enter>.1<Enter>N";

TEST(Timer555Diagram, EachModeWritesItsValuesBesideTheDrawing) {
  struct Case {
    const char* keys;
    std::vector<Label> labels;
  };
  // A label is row, column and text. These belong to the chip and its surroundings, which both
  // modes draw alike.
  const std::vector<Label> both = {{2, 67, "+Vcc"},   {6, 51, "4"},  {6, 60, "8"},
                                   {9, 49, "7"},      {9, 62, "3"},  {11, 54, "555"},
                                   {9, 65, "OUTPUT"}, {13, 49, "6"}, {17, 51, "2"},
                                   {17, 60, "1"},     {18, 40, "+"}, {19, 39, "C"}};
  // The two blanks expected at row 11, column 39 show that the monostable drawing has no RB label
  // where the astable one does.
  const Case cases[] = {
      {kMonostableKeys,
       {{1, 5, "MONOSTABLE DESIGN "},
        {2, 5, "----------------- "},
        {3, 5, "R=          90.9100 K Ohms"},
        {4, 39, " R "},
        {5, 5, "OUTPUT=      1.0000 SECONDS"},
        {7, 5, "C=          10.0000 ufd"},
        {11, 39, "  "}}},
      {kAstableKeys,
       {{1, 5, "ASTABLE DESIGN   "},
        {2, 5, "--------------   "},
        {3, 5, "RA=          2.8900 K Ohms"},
        {4, 39, "RA"},
        {5, 5, "RB=          5.7700 K Ohms"},
        {7, 5, "OUTPUT=        1000 Hz"},
        {9, 5, "C=           0.1000 ufd"},
        {11, 5, "DUTY CYCLE=      60 %"},
        {11, 39, "RB"}}},
  };
  for (const Case& c : cases) {
    Screen s(c.keys);
    ASSERT_TRUE(s.run->console().GraphicsShown()) << c.keys;
    ExpectLabels(s, both, c.keys);
    ExpectLabels(s, c.labels, c.keys);
  }
}

TEST(Timer555Diagram, EachModeDrawsItsOwnTriggerTimingAndOutputParts) {
  struct Feature {
    int x;
    int y;
    const char* what;
    bool monostable;
    bool astable;
  };
  // The flags say whether the pixel must be lit in each mode. The gap between the capacitor plates
  // is dark in both, so a filled-in capacitor fails too.
  const Feature features[] = {
      {400, 50, "chip outline", true, true},
      {480, 120, "chip outline", true, true},
      {554, 75, "output terminal", true, true},
      {460, 175, "pin 1 to ground", true, true},
      {480, 170, "ground symbol under pin 1", true, true},
      {340, 130, "lead down to the capacitor", true, true},
      {340, 147, "between the capacitor plates", false, false},
      {380, 140, "trigger lead", true, true},
      {340, 15, "supply line", true, true},
      {420, 40, "reset pin to the supply", true, true},
      {340, 85, "R straight down to the capacitor lead", true, false},
      {330, 85, "left side of RB", false, true},
      {350, 85, "right side of RB", false, true},
      {380, 125, "trigger tied to the threshold node", false, true},
      {376, 140, "trigger input terminal", true, false},
      {395, 155, "trigger pulse", true, false},
      {565, 85, "output pulse", true, false},
  };
  for (const char* keys : {kMonostableKeys, kAstableKeys}) {
    Screen s(keys);
    ASSERT_TRUE(s.run->console().GraphicsShown()) << keys;
    // This compares pointers, not text. It works because the loop takes the two constants
    // themselves; a script spelled out again in the list could have another address.
    const bool monostable = keys == kMonostableKeys;
    for (const Feature& f : features) {
      EXPECT_EQ(Lit(s, f.x, f.y), monostable ? f.monostable : f.astable) << keys << ": " << f.what;
    }
  }
}

TEST(Timer555Diagram, AnyKeyReturnsToTheEntryScreenInTheTextColours) {
  const auto folder = DistinctColours();
  for (const char* key : {"x", "<Esc>", "<F1>"}) {
    Screen s(std::string(kAstableKeys) + key, false, folder);
    EXPECT_FALSE(s.run->console().GraphicsShown()) << key;
    // Esc on the entry screen would go on to the electrical menu, so this title also shows that
    // the diagram used up the key.
    EXPECT_EQ(s.Text(1, 22, 35), "555 INTEGRATED CIRCUIT TIMER DESIGN") << key;
    // The colour file puts text at 1 on 2, so a blank cell here proves that the screen was cleared
    // in the text colours.
    EXPECT_EQ(s.At(10, 1), (Cell{' ', 1, 2})) << key;
    EXPECT_EQ(s.Beeps(), 0) << key;
  }
}

}  // namespace
}  // namespace vlx
