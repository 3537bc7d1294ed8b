/*
 * Drives the multiplier topic with whole key strings and reads back the 80-column screen they lead
 * to. E opens the topic, 1 or 2 picks the meter kind, then come three entries: meter resistance,
 * volts and full-scale current. The answer, volts / amps - meter ohms, lands on row 17. The later
 * tests cover editing within an entry and the ways out.
 */
#include "electronics/voltmeter_multiplier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "topic_screen_checks.h"

namespace vlx {
namespace {

using testing::RowFrom;
using testing::Screen;
using testing::ShowsElectronicsMenu;

Screen WithDistinctColours(const std::string& keys) {
  return Screen(keys, false, testing::DistinctColours());
}

// The title is still up when the result shows, so the key bar on row 25 is what tells the
// selection screen apart.
bool ShowsSelectionScreen(const Screen& s) {
  return s.Text(1, 21, 39) == "CALCULATE VOLTMETER MULTIPLIER RESISTOR" &&
         s.Text(25, 2, 12) == "[Select 1-2]";
}

TEST(VoltmeterMultiplierScreen, PromptsStandOnRows10To14UnderTheFrame) {
  Screen first = WithDistinctColours("E250");
  EXPECT_EQ(first.Text(10, 23, 38), "Enter internal resistance of meter: 50");
  EXPECT_EQ(first.Text(25, 1, 80), std::string(80, ' '));
  EXPECT_EQ(first.At(25, 2), (Cell{' ', 1, 2}));
  EXPECT_TRUE(first.CursorVisible());

  Screen third("E250<Enter>10<Enter>5");
  EXPECT_EQ(third.Text(12, 21, 43), "Enter desired full-scale range in volts: 10");
  EXPECT_EQ(third.Text(14, 20, 45), "Enter full-scale µA of meter you are using: 5");
  EXPECT_EQ(third.Text(11, 1, 80), std::string(80, ' '));
  EXPECT_EQ(third.Text(13, 1, 80), std::string(80, ' '));
  EXPECT_EQ(third.Text(4, 27, 26), "2) Microammeter to be used");

  Screen milliamps("E150<Enter>10<Enter>");
  EXPECT_EQ(milliamps.Text(14, 20, 44), "Enter full-scale MA of meter you are using: ");
}

TEST(VoltmeterMultiplierScreen, ResultRowsForTheWorkedExamples) {
  struct Case {
    const char* keys;
    const char* result;
  };
  // The first digit is the meter choice: "150" is choice 1 and 50 ohms, so 10 / 0.001 - 50 = 9950.
  // A bare Enter counts as zero, so the fourth case is 1000000 / 0.001 - 0 = 1000000000, ten
  // digits.
  const Case cases[] = {
      {"150<Enter>10<Enter>1<Enter>", "Multiplier resistor must be      9950 Ohms"},
      {"22000<Enter>10<Enter>50<Enter>", "Multiplier resistor must be    198000 Ohms"},
      {"150<Enter>0.01<Enter>1<Enter>", "Multiplier resistor must be       -40 Ohms"},
      // Wider than nine digits: the overflow form.
      {"1<Enter>1000000<Enter>1<Enter>", "Multiplier resistor must be %1000000000  Ohms"},
      // No full-scale current: the result has no value.
      {"150<Enter>10<Enter><Enter>", "Multiplier resistor must be undefined Ohms"},
      {"2<Enter><Enter>0<Enter>", "Multiplier resistor must be undefined Ohms"},
  };
  for (const Case& c : cases) {
    Screen s(std::string("E") + c.keys);
    EXPECT_EQ(s.Text(17, 1, 80), RowFrom(20, c.result)) << c.keys;
    EXPECT_EQ(s.Text(15, 1, 80), std::string(80, ' ')) << c.keys;
    EXPECT_EQ(s.Text(16, 1, 80), std::string(80, ' ')) << c.keys;
    EXPECT_EQ(s.Text(25, 1, 29), " [Press any key to continue] ") << c.keys;
    EXPECT_FALSE(s.CursorVisible()) << c.keys;
  }
}

TEST(VoltmeterMultiplierScreen, ResultKeepsTheFrameAndShowsTheBarInBarColours) {
  Screen s = WithDistinctColours("E150<Enter>10<Enter>1<Enter>");
  EXPECT_EQ(s.At(25, 3), (Cell{'P', 5, 6}));
  EXPECT_EQ(s.At(25, 30), (Cell{' ', 6, 6}));
  EXPECT_EQ(s.At(17, 20), (Cell{'M', 1, 2}));
  EXPECT_EQ(s.Text(1, 21, 39), "CALCULATE VOLTMETER MULTIPLIER RESISTOR");
  EXPECT_EQ(s.Text(3, 27, 26), "1) Milliammeter to be used");
}

TEST(VoltmeterMultiplierScreen, EscInThePlainLinesOnlyClearsTheTypedText) {
  // 12 is wiped and replaced by 50, then 99 by 10; the second Esc meets an empty entry and must
  // not leave the topic.
  Screen s("E112<Esc>50<Enter>99<Esc><Esc>10<Enter>1<Enter>");
  EXPECT_EQ(s.Text(17, 20, 42), "Multiplier resistor must be      9950 Ohms");
  EXPECT_EQ(s.Text(10, 23, 40), "Enter internal resistance of meter: 50  ");
  EXPECT_EQ(s.Text(12, 21, 46), "Enter desired full-scale range in volts: 10   ");

  Screen waiting("E1123<Esc>");
  EXPECT_EQ(waiting.Text(10, 23, 40), "Enter internal resistance of meter:     ");
  // The prompt starts at column 23 and is 36 characters long, so an emptied entry puts the cursor
  // at 23 + 36 = 59.
  EXPECT_EQ(waiting.CursorColumn(), 59);
  EXPECT_TRUE(waiting.CursorVisible());
}

TEST(VoltmeterMultiplierScreen, BackspaceInThePlainLinesTakesBackOneCharacter) {
  // 57 becomes 50. Left must not leave the 1 standing either: 110 V would give 109950 Ohms.
  Screen s("E157<BS>0<Enter>1<Left>10<Enter>1<Enter>");
  EXPECT_EQ(s.Text(17, 20, 42), "Multiplier resistor must be      9950 Ohms");
}

// Unlike at the first two prompts, Esc here leaves at once, even with a 1 already typed.
TEST(VoltmeterMultiplierScreen, EscAtTheCurrentPromptLeavesForTheElectronicsMenu) {
  Screen s("E150<Enter>10<Enter>1<Esc>");
  EXPECT_TRUE(ShowsElectronicsMenu(s));
}

TEST(VoltmeterMultiplierScreen, AnyKeyAfterTheResultStartsAgain) {
  for (const char* key : {"x", "<Esc>", "m", "<F2>"}) {
    Screen s(std::string("E150<Enter>10<Enter>1<Enter>") + key);
    EXPECT_TRUE(ShowsSelectionScreen(s)) << key;
    EXPECT_EQ(s.Text(17, 1, 80), std::string(80, ' ')) << key;
  }
}

}  // namespace
}  // namespace vlx
