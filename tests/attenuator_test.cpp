/*
 * Types key strings into the headless program and checks the attenuator screens it ends on: text,
 * cell colours, cursor and beeps. Building a Screen plays the whole string, so the checks read the
 * state after its last key. B opens the entry screen, a digit from 1 to 4 picks the pad, and then
 * input impedance, output impedance and decibels follow, with Enter ending an entry. A refused
 * design waits for a key and then returns to the choice of pad.
 */
#include <gtest/gtest.h>

#include <string>

#include "topic_screen_checks.h"

namespace vlx {
namespace {

using testing::Blanks;
using testing::DistinctColours;
using testing::ExpectEndings;
using testing::Screen;
using testing::ShowsElectricalMenu;
using testing::ShowsElectronicsMenu;

constexpr const char* kTitleBar =
    " ATTENUATOR DESIGN (100 db Max)                  T-PAD   H-PAD   PI-PAD   O-PAD ";
constexpr const char* kEntryBar =
    " [Select 1-4]            [M] Electronic menu             [ESC] Electrical menu ";
constexpr const char* kRefusal = "More attenuation is required ! [Press any key to re-input]";

// The entry screen waiting for a pad type, with nothing below its box.
bool ShowsEntryScreen(const Screen& s) {
  // A chosen pad writes its name on row 10 and empties the key bar, so either comparison tells a
  // pad screen from this one.
  return s.Row(1) == kTitleBar && s.Text(25, 1, 79) == kEntryBar && s.Row(10) == Blanks(80);
}

TEST(AttenuatorEntry, DrawsTitleBoxPadsAndKeyBarInTheirSlots) {
  Screen s("B", false, DistinctColours());
  EXPECT_EQ(s.Row(1), kTitleBar);
  EXPECT_EQ(s.At(1, 1), (Cell{' ', 5, 6}));
  EXPECT_EQ(s.At(1, 2), (Cell{'A', 5, 6}));
  // Codes 201, 187, 200 and 188 are the double-line corners of code page 437, 205 and 186 its
  // edges; the box spans columns 19 to 60.
  EXPECT_EQ(s.At(3, 19), (Cell{201, 7, 8}));
  EXPECT_EQ(s.At(3, 59), (Cell{205, 7, 8}));
  EXPECT_EQ(s.At(3, 60), (Cell{187, 7, 8}));
  for (int row = 4; row <= 7; ++row) {
    EXPECT_EQ(s.At(row, 19), (Cell{186, 7, 8})) << row;
    EXPECT_EQ(s.At(row, 60), (Cell{186, 7, 8})) << row;
  }
  EXPECT_EQ(s.At(8, 19), (Cell{200, 7, 8}));
  EXPECT_EQ(s.At(8, 60), (Cell{188, 7, 8}));
  EXPECT_EQ(s.Text(4, 29, 20), "1. Unbalanced  T-pad");
  EXPECT_EQ(s.Text(5, 29, 20), "2. Balanced    H-pad");
  EXPECT_EQ(s.Text(6, 29, 20), "3. Unbalanced PI-pad");
  EXPECT_EQ(s.Text(7, 29, 20), "4. Balanced    O-pad");
  EXPECT_EQ(s.At(7, 48), (Cell{'d', 3, 4}));
  EXPECT_EQ(s.At(7, 49), (Cell{' ', 1, 2}));
  EXPECT_EQ(s.Text(25, 1, 79), kEntryBar);
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 5, 6}));
  EXPECT_FALSE(s.CursorVisible());
  EXPECT_EQ(s.Beeps(), 0);
}

// The digits 0 and 5 lie just outside the choices; with e, F1 and Enter they make five keys, one
// beep apiece, and the entry screen stays.
TEST(AttenuatorEntry, KeysLeadToTheMenusAndOthersBeep) {
  ExpectEndings({
      {"BM", ShowsElectronicsMenu, 0},
      {"Bm", ShowsElectronicsMenu, 0},
      {"B<Esc>", ShowsElectricalMenu, 0},
      {"B05e<F1><Enter>", ShowsEntryScreen, 5},
  });
}

TEST(AttenuatorPadScreen, EachPadNamesItselfAndAsksTheSameThreeValues) {
  struct Case {
    char key;
    const char* title;
  };
  const Case cases[] = {{'1', "UNBALANCED    T-PAD"},
                        {'2', "BALANCED      H-PAD"},
                        {'3', "UNBALANCED   PI-PAD"},
                        {'4', "BALANCED     O-PAD "}};
  for (const Case& c : cases) {
    Screen s(std::string("B") + c.key + "600<Enter>150<Enter>", false, DistinctColours());
    EXPECT_EQ(s.Text(10, 30, 19), c.title) << c.key;
    EXPECT_EQ(s.Text(10, 29, 1), " ") << c.key;
    for (int column : {30, 48}) EXPECT_EQ(s.At(11, column).code, 196) << c.key;
    EXPECT_EQ(s.At(11, 49).code, ' ') << c.key;
    EXPECT_EQ(s.Text(12, 25, 33), "Enter input impedance (ohms): 600") << c.key;
    EXPECT_EQ(s.Text(13, 25, 34), "Enter output impedance (ohms): 150") << c.key;
    EXPECT_EQ(s.Text(14, 25, 39), "Enter desired attenuation in decibels: ") << c.key;
    EXPECT_EQ(s.CursorRow(), 14) << c.key;
    // The prompt starts at column 25 and is 39 characters long with its final blank, so typing
    // begins at 25 + 39 = 64.
    EXPECT_EQ(s.CursorColumn(), 64) << c.key;
    // The key bar is gone: an empty bar remains.
    EXPECT_EQ(s.Text(25, 1, 79), Blanks(79)) << c.key;
    EXPECT_EQ(s.At(25, 40), (Cell{' ', 6, 6})) << c.key;
    EXPECT_EQ(s.Text(4, 29, 20), "1. Unbalanced  T-pad") << c.key;
  }
}

TEST(AttenuatorPadScreen, DesignsThatCannotBeBuiltAskForMoreAttenuation) {
  struct Case {
    const char* keys;
    const char* why;
  };
  // The first four cases have an impedance ratio of 4, whose least possible loss is 20 log10(2 +
  // sqrt(3)), about 11.4 dB, so 5 or 10 dB would need a negative resistor. The entry 1e39 exceeds
  // the largest float, about 3.4e38.
  const Case cases[] = {
      {"B1600<Enter>150<Enter>5<Enter>", "output series arm below zero"},
      {"B2600<Enter>150<Enter>10<Enter>", "output series arm below zero"},
      {"B3600<Enter>150<Enter>5<Enter>", "PI input shunt below zero"},
      {"B4150<Enter>600<Enter>5<Enter>", "O output shunt below zero"},
      {"B3600<Enter>600<Enter>0<Enter>", "no loss"},
      {"B4600<Enter>600<Enter><Enter>", "no loss (empty entry)"},
      {"B1600<Enter>600<Enter>-6<Enter>", "a gain"},
      {"B3<Enter>600<Enter>20<Enter>", "input impedance left out"},
      {"B1600<Enter>0<Enter>20<Enter>", "output impedance 0"},
      {"B3-600<Enter>150<Enter>20<Enter>", "impedances of opposite sign"},
      {"B11e39<Enter>600<Enter>20<Enter>", "impedance beyond single precision"},
  };
  for (const Case& c : cases) {
    Screen s(c.keys);
    EXPECT_EQ(s.Beeps(), 1) << c.why;
    EXPECT_EQ(s.Row(15), Blanks(80)) << c.why;
    EXPECT_EQ(s.Row(16), Blanks(12) + kRefusal + Blanks(10)) << c.why;
  }
}

TEST(AttenuatorPadScreen, AnyKeyAfterTheRefusalGoesBackToTheChoiceOfPad) {
  // Esc must not leave for a menu here, and 1 must be used up by the refusal, not taken as the
  // next choice of pad.
  for (const char* key : {"x", "<Esc>", "<F3>", "1"}) {
    Screen s(std::string("B1600<Enter>150<Enter>5<Enter>") + key);
    EXPECT_TRUE(ShowsEntryScreen(s)) << key;
    EXPECT_EQ(s.Beeps(), 1) << key;
  }
}

TEST(AttenuatorPadScreen, EscWhileTypingLeavesForTheElectronicsMenu) {
  // Esc is tried in the first, second and third entry, the second while it is still empty.
  for (const char* keys : {"B16<Esc>", "B2600<Enter><Esc>", "B4600<Enter>600<Enter>2<Esc>"}) {
    Screen s(keys);
    EXPECT_TRUE(ShowsElectronicsMenu(s)) << keys;
  }
}

}  // namespace
}  // namespace vlx
