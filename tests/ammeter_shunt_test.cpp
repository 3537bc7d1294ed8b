/*
 * Runs the program on scripted keys and checks the text, colours, cursor and beeps left when the
 * keys are used up. D opens the topic, a digit picks the meter kind, resistance and full scale are
 * typed, a digit picks the range unit, and the new range is typed. Choices take no Enter, so
 * digits run together: "D10.1<Enter>5<Enter>14.25<Enter>" means kind 1, 0.1 ohms, 5 A, unit 1,
 * 4.25 A. A script that stops early leaves an intermediate screen to inspect.
 */
#include "electronics/ammeter_shunt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "topic_screen_checks.h"

namespace vlx {
namespace {

using testing::Columns;
using testing::RowFrom;
using testing::Screen;
using testing::ShowsElectricalMenu;
using testing::ShowsElectronicsMenu;

// For tests that look at single cells: with this scheme they expect 1 on 2 for text and frames, 5
// on 6 for key-bar text and 6 on 6 for blank bar cells.
Screen WithDistinctColours(const std::string& keys) {
  return Screen(keys, false, testing::DistinctColours());
}

// The title alone sets this screen apart from the range unit screen, whose top bar is blank.
bool ShowsMeterKindScreen(const Screen& s) {
  return s.Text(1, 28, 26) == "AMMETER SHUNT CALCULATIONS" &&
         s.Text(4, 26, 29) == "2) Milliammeter to be shunted";
}

TEST(AmmeterShuntScreen, ResistanceAndFullScalePromptsUnderTheChoices) {
  struct Case {
    const char* kind;
    int column;
    const char* prompt;
  };
  const Case cases[] = {
      {"1", 15, "Enter full-scale range of ammeter to be shunted (AMPS): "},
      {"2", 13, "Enter full-scale range of milliammeter to be shunted (MA): "},
      {"3", 13, "Enter full-scale range of microammeter to be shunted (µA):"},
  };
  for (const Case& c : cases) {
    // The number is left without Enter, so that its digits are seen right behind the prompt and
    // the next prompt has not yet appeared.
    Screen first(std::string("D") + c.kind + "12");
    EXPECT_EQ(first.Text(11, 10, 65),
              "Please enter internal resistance of meter to be shunted (OHMS):12")
        << c.kind;
    EXPECT_TRUE(first.CursorVisible());

    Screen second(std::string("D") + c.kind + "12<Enter>7");
    const std::string prompt(c.prompt);
    // Columns are counted rather than bytes because µ takes two bytes in UTF-8 but one cell on the
    // screen. The extra column is the typed 7.
    EXPECT_EQ(second.Text(13, c.column, Columns(prompt) + 1), prompt + "7") << c.kind;
    EXPECT_EQ(second.Text(13, 1, c.column - 1), std::string(c.column - 1, ' ')) << c.kind;
    EXPECT_EQ(second.Text(12, 1, 80), std::string(80, ' '));
    // The first screen stays visible while the values are typed.
    EXPECT_TRUE(ShowsMeterKindScreen(second)) << c.kind;
    EXPECT_EQ(second.Text(25, 2, 12), "[Select 1-3]");
  }
}

TEST(AmmeterShuntScreen, RangeUnitScreenOffersTheUnitsOfTheMeterKind) {
  struct Case {
    const char* kind;
    int bottom_row;
  };
  // The meter kind sets how many units are offered: one for an ammeter, two for a milliammeter,
  // three for a microammeter.
  const Case cases[] = {{"1", 5}, {"2", 6}, {"3", 7}};
  const std::string options[] = {"1) Calculate desired range in AMPS",
                                 "2) Calculate desired range in MA",
                                 "3) Calculate desired range in µA"};
  for (const Case& c : cases) {
    Screen s = WithDistinctColours(std::string("D") + c.kind + "1<Enter>1<Enter>");
    EXPECT_EQ(s.At(1, 1), (Cell{' ', 6, 6})) << c.kind;
    EXPECT_EQ(s.Text(1, 28, 26), std::string(26, ' ')) << "no title";
    EXPECT_EQ(s.Text(3, 20, 41), "╔═══════════════════════════════════════╗");
    // The cell holds the single-byte character code 201, while Text gives the same corner as
    // UTF-8.
    EXPECT_EQ(s.At(3, 20), (Cell{201, 1, 2}));
    // The frame's top is row 3 and the choices begin on row 4, so a bottom row of 6 leaves two of
    // them.
    const int offered = c.bottom_row - 4;
    for (int i = 0; i < offered; ++i) {
      const int row = 4 + i;
      EXPECT_EQ(s.Text(row, 20, 2), "║ ") << c.kind << row;
      EXPECT_EQ(s.Text(row, 22, Columns(options[i])), options[i]) << c.kind;
      // The rest of the row up to the frame's right side at column 60 must be blank. The AMPS
      // choice is 34 columns wide and ends at 55, which leaves columns 56 to 59.
      EXPECT_EQ(s.Text(row, 22 + Columns(options[i]), 60 - 22 - Columns(options[i])),
                std::string(60 - 22 - Columns(options[i]), ' '));
      EXPECT_EQ(s.Text(row, 60, 1), "║");
      EXPECT_EQ(s.At(row, 22), (Cell{static_cast<std::uint8_t>('1' + i), 1, 2}));
    }
    EXPECT_EQ(s.Text(c.bottom_row, 20, 41), "╚═══════════════════════════════════════╝") << c.kind;
    // A blank row below the frame shows that no further unit is listed.
    EXPECT_EQ(s.Text(c.bottom_row + 1, 20, 41), std::string(41, ' ')) << c.kind;
    EXPECT_EQ(s.Text(25, 1, 79),
              " [Select]               [M] Electronics menu             [ESC] Electrical menu ");
    EXPECT_EQ(s.At(25, 3), (Cell{'S', 5, 6}));
    EXPECT_FALSE(s.CursorVisible());
  }
}

// Keys that are not offered must be ignored silently. The range prompt would appear on row 10, so
// a blank row there shows that no unit was taken.
TEST(AmmeterShuntScreen, DigitsOfUnitsNotOfferedDoNothing) {
  struct Case {
    const char* kind;
    const char* not_offered;
  };
  const Case cases[] = {{"1", "23"}, {"2", "3"}, {"3", "04"}};
  for (const Case& c : cases) {
    Screen s(std::string("D") + c.kind + "1<Enter>1<Enter>" + c.not_offered + "x<F1>");
    EXPECT_EQ(s.Text(10, 1, 80), std::string(80, ' ')) << c.kind;
    EXPECT_EQ(s.Text(25, 2, 8), "[Select]") << c.kind;
    EXPECT_EQ(s.Beeps(), 0) << c.kind;
  }
}

// M in either case goes to the electronics menu, while Esc at this choice goes to the electrical
// menu.
TEST(AmmeterShuntScreen, RangeUnitScreenLeavesForTheMenus) {
  for (const char* key : {"M", "m"}) {
    Screen s(std::string("D31<Enter>1<Enter>") + key);
    EXPECT_TRUE(ShowsElectronicsMenu(s)) << key;
  }
  Screen esc("D31<Enter>1<Enter><Esc>");
  EXPECT_TRUE(ShowsElectricalMenu(esc));
}

TEST(AmmeterShuntScreen, RangePromptErasesTheBarAndReadsAtRow10) {
  // The 3 picks microamps and the 4 is already the first digit of the range.
  Screen s = WithDistinctColours("D31<Enter>1<Enter>34");
  EXPECT_EQ(s.Text(10, 25, 35), "Enter desired range in Microamps: 4");
  // Checked as a cell because the text alone could not tell an erased bar from a blank one still
  // in the bar colours.
  EXPECT_EQ(s.At(25, 2), (Cell{' ', 1, 2}));
  EXPECT_EQ(s.Text(25, 1, 80), std::string(80, ' '));
  EXPECT_TRUE(s.CursorVisible());
}

TEST(AmmeterShuntScreen, RangeBelowTheFullScaleInItsUnitIsAskedAgain) {
  // The old entry is blanked and the prompt written again over itself.
  Screen s("D10.1<Enter>5<Enter>14.25<Enter>7");
  EXPECT_EQ(s.Beeps(), 1);
  // The refused 4.25 took four columns. The 7 covers the first, and the three spaces show that the
  // others were blanked.
  EXPECT_EQ(s.Text(10, 25, 33), "Enter desired range in AMPS: 7   ");
  EXPECT_TRUE(s.CursorVisible());

  // 49 and 1 are both below 50 µA. After a refusal only the range is asked again, so the 1 is read
  // as a number and not as a unit choice.
  Screen twice("D31<Enter>50<Enter>349<Enter>1<Enter>");
  EXPECT_EQ(twice.Beeps(), 2);

  Screen done("D10.1<Enter>5<Enter>14.25<Enter>7<Enter>");
  EXPECT_EQ(done.Text(13, 25, 39), "New range =              0 to    7 Amps");
}

TEST(AmmeterShuntScreen, ResultLinesForEachPairingOfUnits) {
  struct Case {
    const char* keys;
    const char* original;
    const char* shunt;
    const char* new_range;
  };
  // "32000<Enter>50<Enter>21<Enter>" is kind 3, 2000 ohms, 50 µA, unit 2 and 1 mA: 0.1 V over
  // 0.00095 A gives 105.26316 ohms. An empty entry counts as 0. A milliammeter's own range is
  // labelled Milliamps when the new range is in milliamps but MA when it is in amps. The ranges
  // are shown as whole numbers, so 0.0005 A appears as 0 while the shunt still uses the full
  // value.
  const Case cases[] = {
      {"10.1<Enter>1<Enter>110<Enter>", "Original meter range =   0 to    1 Amps",
       "Shunt resistor =           0.01111 Ohms", "New range =              0 to   10 Amps"},
      {"32000<Enter>50<Enter>11<Enter>", "Original meter range =   0 to   50 Microamps",
       "Shunt resistor =           0.10001 Ohms", "New range =              0 to    1 Amps"},
      {"32000<Enter>50<Enter>21<Enter>", "Original meter range =   0 to   50 Microamps",
       "Shunt resistor =         105.26316 Ohms", "New range =              0 to    1 Milliamps"},
      {"32000<Enter>50<Enter>3100<Enter>", "Original meter range =   0 to   50 Microamps",
       "Shunt resistor =        2000.00000 Ohms", "New range =              0 to  100 Microamps"},
      {"250<Enter>1<Enter>2100<Enter>", "Original meter range =   0 to    1 Milliamps",
       "Shunt resistor =           0.50505 Ohms", "New range =              0 to  100 Milliamps"},
      {"250<Enter>1<Enter>11<Enter>", "Original meter range =   0 to    1 MA",
       "Shunt resistor =           0.05005 Ohms", "New range =              0 to    1 Amps"},
      // A range below the full scale in another unit passes; the shunt is negative.
      {"250<Enter>1<Enter>1.0005<Enter>", "Original meter range =   0 to    1 MA",
       "Shunt resistor =        -100.00000 Ohms", "New range =              0 to    0 Amps"},
      // No pairing applies: no shunt, and the amperes lines with the values as they stand.
      {"10.1<Enter><Enter>15<Enter>", "Original meter range =   0 to    0 Amps",
       "Shunt resistor =           0.00000 Ohms", "New range =              0 to    5 Amps"},
      {"32000<Enter>50<Enter>2<Enter>", "Original meter range =   0 to    0 Amps",
       "Shunt resistor =           0.00000 Ohms", "New range =              0 to    0 Amps"},
      // The new range equal to the full scale leaves the shunt without a value.
      {"10.1<Enter>1<Enter>11<Enter>", "Original meter range =   0 to    1 Amps",
       "Shunt resistor =    undefined Ohms", "New range =              0 to    1 Amps"},
      {"250<Enter>1000<Enter>11<Enter>", "Original meter range =   0 to 1000 MA",
       "Shunt resistor =    undefined Ohms", "New range =              0 to    1 Amps"},
      {"10<Enter>1<Enter>11<Enter>", "Original meter range =   0 to    1 Amps",
       "Shunt resistor =    undefined Ohms", "New range =              0 to    1 Amps"},
  };
  for (const Case& c : cases) {
    Screen s(std::string("D") + c.keys);
    const std::string lines[] = {c.original, c.shunt, c.new_range};
    for (int i = 0; i < 3; ++i) {
      // The whole row is compared, so leftovers of the earlier prompts on either side of the
      // result would fail too.
      EXPECT_EQ(s.Text(11 + i, 1, 80), RowFrom(25, lines[i])) << c.keys;
    }
    // Row 10 held the range prompt, which must be gone once the result stands below it.
    EXPECT_EQ(s.Text(10, 1, 80), std::string(80, ' ')) << c.keys;
    EXPECT_EQ(s.Text(14, 1, 80), std::string(80, ' ')) << c.keys;
    EXPECT_EQ(s.CursorRow(), 25) << c.keys;
  }
}

TEST(AmmeterShuntScreen, ResultScreenBarsAndAnyKeyStartsAgainFromZero) {
  Screen s = WithDistinctColours("D10.1<Enter>1<Enter>110<Enter>");
  EXPECT_EQ(s.At(1, 40), (Cell{' ', 6, 6}));
  EXPECT_EQ(s.Text(25, 1, 27), " Press any key to continue ");
  EXPECT_EQ(s.At(25, 2), (Cell{'P', 5, 6}));
  EXPECT_EQ(s.At(25, 27), (Cell{' ', 6, 6}));
  EXPECT_EQ(s.At(11, 25), (Cell{'O', 1, 2}));
  EXPECT_FALSE(s.CursorVisible());

  // Esc and M leave the range unit screen for a menu, but here they count as any other key.
  for (const char* key : {"x", "<Esc>", "M", "<F1>"}) {
    Screen again(std::string("D10.1<Enter>1<Enter>110<Enter>") + key);
    EXPECT_TRUE(ShowsMeterKindScreen(again)) << key;
    // Row 11 carries both the first result line and the resistance prompt, so it must be blank
    // before a meter kind is chosen.
    EXPECT_EQ(again.Text(11, 1, 80), std::string(80, ' ')) << key;
  }
  // The next pass knows nothing of the last one: a milliammeter with a range
  // of 0 A shows the amperes lines empty, not the earlier ammeter values.
  Screen next("D10.1<Enter>1<Enter>110<Enter> 250<Enter>1<Enter>1<Enter>");
  // The space closes the first result, and the bare Enter at the end makes the new range 0. That
  // passes although the full scale is 1 mA, because the two are in different units. Values kept
  // from the first pass would show here as 1 and 10 Amps.
  EXPECT_EQ(next.Text(11, 25, 39), "Original meter range =   0 to    0 Amps");
  EXPECT_EQ(next.Text(13, 25, 39), "New range =              0 to    0 Amps");
}

TEST(AmmeterShuntScreen, EscWhileTypingLeavesForTheElectronicsMenu) {
  // The scripts break off in the resistance, the full scale and the new range in turn. Esc leads
  // to the electronics menu from each of these entries, unlike Esc at the range unit choice.
  for (const char* keys : {"D112<Esc>", "D21<Enter>3<Esc>", "D31<Enter>1<Enter>24<Esc>"}) {
    Screen s(keys);
    EXPECT_TRUE(ShowsElectronicsMenu(s)) << keys;
  }
}

}  // namespace
}  // namespace vlx
