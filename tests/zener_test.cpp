/*
 * Plays key strings through the zener topic: an opening screen, five entries, then a result screen
 * or a refusal. C opens the topic, and the entries give minimum and maximum input volts, minimum
 * and maximum load in milliamps, and the zener voltage. Refused entries beep and go back to the
 * first prompt, while the result screen waits for R, M or Esc. The last tests follow the rule
 * strings in the session, which the topic shortens and later screens then print.
 */
#include <gtest/gtest.h>

#include <string>

#include "electronics/zener.h"
#include "headless_fixture.h"
#include "repeated_text.h"

namespace vlx {
namespace {

using testing::Screen;

// Opens the topic, passes the opening screen and types five entries.
std::string Entries(const std::string& vin_min, const std::string& vin_max,
                    const std::string& min_ma, const std::string& max_ma,
                    const std::string& zener) {
  // The space after C is the key that passes the opening screen. An empty argument leaves a bare
  // Enter, which is how a test enters no load current.
  return "C " + vin_min + "<Enter>" + vin_max + "<Enter>" + min_ma + "<Enter>" + max_ma +
         "<Enter>" + zener + "<Enter>";
}

// The prompt is 71 characters long with its trailing space, so an empty first entry has its cursor
// at column 72.
const std::string kFirstPrompt =
    "Enter Minimum D.C. input voltage (Must exceed voltage of zener diode): ";
const std::string kWorkedExample = Entries("12", "15", "10", "50", "9.1");
const std::string kDoubleRule79 = testing::Repeated("═", 79);

TEST(ZenerScreen, OpeningScreenShowsTitleAndKeyBar) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  Screen s("C", false, folder);
  EXPECT_EQ(s.Text(1, 23, 36), "ZENER DIODE VOLTAGE REGULATOR DESIGN");
  EXPECT_EQ(s.At(1, 23), (Cell{'Z', 5, 6}));
  // Column 1 lies outside the centred title, so this shows that the bar background fills the row
  // beyond the text.
  EXPECT_EQ(s.At(1, 1), (Cell{' ', 6, 6}));
  EXPECT_EQ(s.Text(25, 1, 79),
            " [Any other key to cont.]      [M] Electronics menu      [ESC] Electrical menu ");
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 5, 6}));
  EXPECT_FALSE(s.CursorVisible());
}

TEST(ZenerScreen, OpeningKeysLeaveOrGoOn) {
  // kFirstPrompt is a constant that lives as long as the program, so the pointer from c_str()
  // stays valid throughout the loop.
  const struct {
    const char* keys;
    int row;
    int column;
    const char* shown;
  } cases[] = {
      {"C<Esc>", 1, 25, "ELECTRICAL CALCULATIONS AND TABLES"},
      {"CM", 1, 32, "ELECTRONICS MENU"},
      {"Cm", 1, 32, "ELECTRONICS MENU"},
      {"Cx", 5, 1, kFirstPrompt.c_str()},
      {"C<F1>", 5, 1, "Enter Minimum D.C. input voltage"},
  };
  for (const auto& c : cases) {
    Screen s(c.keys);
    const std::string shown = c.shown;
    EXPECT_EQ(s.Text(c.row, c.column, static_cast<int>(shown.size())), shown) << c.keys;
    EXPECT_EQ(s.Beeps(), 0) << c.keys;
  }
}

TEST(ZenerScreen, EntriesStartWithKeyBarErasedAndCursorShown) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  Screen s("C ", false, folder);
  // All 80 columns are read, and column 1 is checked for the plain colours, since blanks left in
  // bar colours would pass the text check alone.
  EXPECT_EQ(s.Text(25, 1, 80), std::string(80, ' '));
  EXPECT_EQ(s.At(25, 1), (Cell{' ', 1, 2}));
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_EQ(s.CursorRow(), 5);
  EXPECT_EQ(s.CursorColumn(), 72);
}

TEST(ZenerScreen, WorkedExampleShowsResistanceAndBothRatings) {
  Screen s(kWorkedExample);
  EXPECT_EQ(s.Text(13, 1, 40), "Enter voltage rating of zener diode: 9.1");
  EXPECT_EQ(s.Text(14, 1, 80), kDoubleRule79 + " ");
  // The design gives 52.7 ohms for these entries and the screen rounds it to 53. The two ratings,
  // 0.93 and 1.02, are already rounded to hundredths and only gain zeros here.
  EXPECT_EQ(s.Text(15, 1, 40), "Required series resistance is       53 Ω");
  EXPECT_EQ(s.Text(16, 1, 80), std::string(80, ' '));
  EXPECT_EQ(s.Text(17, 1, 55), "Minimum power rating for zener diode is    0.9300 Watts");
  EXPECT_EQ(s.Text(18, 1, 80), std::string(80, ' '));
  EXPECT_EQ(s.Text(19, 1, 63), "Minimum no load power rating for zener diode is    1.0200 Watts");
  EXPECT_EQ(s.Text(20, 1, 80), kDoubleRule79 + " ");
  EXPECT_EQ(s.Text(25, 1, 79),
            " [R] Re calculate           [M] Electronics menu         [ESC] Electrical menu ");
  EXPECT_FALSE(s.CursorVisible());
}

TEST(ZenerScreen, PromptsAndResultsFollowTheRowsTheEntriesTook) {
  // A line feed typed into the first entry takes one more row; all below moves down.
  Screen s("C 12<#10><Enter>15<Enter>10<Enter>50<Enter>9.1<Enter>");
  // Row 7 normally holds the second prompt, which now stands on row 8. The same shift of one takes
  // the last prompt from 13 to 14 and the closing rule from 20 to 21.
  EXPECT_EQ(s.Row(7), std::string(80, ' '));
  EXPECT_EQ(s.Text(8, 1, 11), "Enter Maxim");
  EXPECT_EQ(s.Text(14, 1, 40), "Enter voltage rating of zener diode: 9.1");
  EXPECT_EQ(s.Text(15, 1, 80), kDoubleRule79 + " ");
  EXPECT_EQ(s.Text(16, 1, 40), "Required series resistance is       53 Ω");
  EXPECT_EQ(s.Text(18, 1, 55), "Minimum power rating for zener diode is    0.9300 Watts");
  EXPECT_EQ(s.Text(20, 1, 63), "Minimum no load power rating for zener diode is    1.0200 Watts");
  EXPECT_EQ(s.Text(21, 1, 80), kDoubleRule79 + " ");
}

// With no minimum load the main rating is itself 1.02 instead of 0.93. The closing rule moves up
// from row 20 to row 18, leaving no gap where the no-load line would be.
TEST(ZenerScreen, WithoutMinimumLoadTheNoLoadLineIsLeftOut) {
  Screen s(Entries("12", "15", "", "50", "9.1"));
  EXPECT_EQ(s.Text(17, 1, 55), "Minimum power rating for zener diode is    1.0200 Watts");
  EXPECT_EQ(s.Text(18, 1, 80), kDoubleRule79 + " ");
  EXPECT_EQ(s.Text(19, 1, 80), std::string(80, ' '));
  EXPECT_EQ(s.Text(20, 1, 80), std::string(80, ' '));
}

TEST(ZenerScreen, EntriesThatCannotBeDesignedBeepAndAskAFreshSet) {
  // In order: no maximum load, an input equal to the zener voltage, and an input so close to it
  // that the series resistance rounds to zero. The last is refused only because a minimum load is
  // given, as the no-load rating divides by the rounded resistance.
  const std::string refused[] = {
      Entries("12", "15", "10", "", "9.1"),
      Entries("9.1", "15", "10", "50", "9.1"),
      Entries("9.102", "15", "10", "50", "9.1"),
  };
  for (const std::string& keys : refused) {
    Screen s(keys);
    EXPECT_EQ(s.Beeps(), 1) << keys;
    // Padding the prompt to 80 columns also proves that the entry typed before the refusal is gone
    // from the row.
    EXPECT_EQ(s.Row(5), (kFirstPrompt + std::string(80, ' ')).substr(0, 80)) << keys;
    for (int row = 6; row <= 24; ++row) EXPECT_EQ(s.Row(row), std::string(80, ' ')) << row;
    EXPECT_TRUE(s.CursorVisible());
    EXPECT_EQ(s.CursorColumn(), 72);
  }
}

TEST(ZenerScreen, AFreshSetAfterARefusalIsDesigned) {
  // The second set is typed without "C " because a refusal returns straight to the first prompt,
  // not to the opening screen. The beep count stays at 1, so the new set was accepted.
  Screen s(Entries("12", "15", "10", "0", "9.1") + "12<Enter>15<Enter>10<Enter>50<Enter>9.1<Enter>");
  EXPECT_EQ(s.Beeps(), 1);
  EXPECT_EQ(s.Text(7, 72, 3), "15 ");
  EXPECT_EQ(s.Text(15, 1, 40), "Required series resistance is       53 Ω");
}

// Esc in the middle of an entry goes to the electronics menu, while on the opening and result
// screens it goes to the electrical one.
TEST(ZenerScreen, EscDuringAnEntryReturnsToTheElectronicsMenu) {
  Screen s("C 12<Enter>1<Esc>");
  EXPECT_EQ(s.Text(1, 32, 16), "ELECTRONICS MENU");
  EXPECT_EQ(s.session().active_menu, 1);
}

TEST(ZenerScreen, ResultKeys) {
  const struct {
    const char* key;
    int row;
    int column;
    const char* shown;
  } cases[] = {
      {"R", 1, 23, "ZENER DIODE VOLTAGE REGULATOR DESIGN"},
      {"r", 25, 2, "[Any other key to cont.]"},
      {"M", 1, 32, "ELECTRONICS MENU"},
      {"m", 1, 32, "ELECTRONICS MENU"},
      {"<Esc>", 1, 25, "ELECTRICAL CALCULATIONS AND TABLES"},
  };
  for (const auto& c : cases) {
    Screen s(kWorkedExample + c.key);
    const std::string shown = c.shown;
    EXPECT_EQ(s.Text(c.row, c.column, static_cast<int>(shown.size())), shown) << c.key;
    EXPECT_EQ(s.Beeps(), 0) << c.key;
  }
}

TEST(ZenerScreen, AgainStartsFromAClearedOpeningScreen) {
  Screen s(kWorkedExample + "R");
  // Rows 1 and 25 are left out because the title and the key bar are drawn there again.
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(s.Row(row), std::string(80, ' ')) << row;
}

// The opening screen takes any other key as a signal to go on; here such keys, the space included,
// must change nothing.
TEST(ZenerScreen, OtherResultKeysAreIgnoredSilently) {
  Screen s(kWorkedExample + "X5<F1> ");
  EXPECT_EQ(s.Beeps(), 0);
  EXPECT_EQ(s.Text(15, 1, 40), "Required series resistance is       53 Ω");
  EXPECT_EQ(s.Text(25, 2, 16), "[R] Re calculate");
}

TEST(ZenerRules, ShortenedForTheRestOfTheRunSingleRuleKept) {
  // Opening the topic is enough to shorten the rules, and each way out must leave them so: M, Esc,
  // or Esc from an entry and then once more.
  for (const char* keys : {"C", "CM", "C<Esc>", "C <Esc><Esc>"}) {
    Screen s(keys);
    const Rules& rules = s.session().rules;
    EXPECT_EQ(rules.equals, std::string(79, '=')) << keys;
    EXPECT_EQ(rules.dash, std::string(79, '-')) << keys;
    EXPECT_EQ(rules.double_line, std::string(79, '\xCD')) << keys;
    EXPECT_EQ(rules.single_line, std::string(80, '\xC4')) << keys;
  }
}

TEST(ZenerRules, ALaterScreenPrintsTheShorterEqualsRule) {
  // The coax screen prints EqualsRule on rows 2 and 24.
  Screen before("N");
  EXPECT_EQ(before.Text(2, 1, 80), std::string(80, '='));
  // Both routes leave the zener topic before N opens the coax screen, one through the electronics
  // menu and one through the electrical menu. The shorter rule leaves column 80 blank.
  Screen after("CMN");
  EXPECT_EQ(after.Text(2, 1, 80), std::string(79, '=') + " ");
  Screen after_electrical("C<Esc><Esc>N");
  EXPECT_EQ(after_electrical.Text(2, 1, 80), std::string(79, '=') + " ");
}

}  // namespace
}  // namespace vlx
