/*
 * Runs key scripts through the 555 timer's text screens and compares rows, cells, beeps and the
 * cursor with what a user would see. The scripts begin with A, which opens the timer from the
 * electronics menu, then choose a mode and answer its prompts in order. A script ends where the
 * screen of interest should be waiting, so the checks read the state after its last key. A refused
 * value adds a beep and pushes what follows down one row, and the expected rows build on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "repeated_text.h"
#include "topic_screen_checks.h"

namespace vlx {
namespace {

using testing::Blanks;
using testing::DistinctColours;
using testing::ExpectEndings;
using testing::Repeated;
using testing::Screen;
using testing::ShowsElectricalMenu;
using testing::ShowsElectronicsMenu;

// The bar fills columns 1 to 79. Column 80 is left alone and shows the colours of the last clear.
constexpr const char* kEntryBar =
    " Select [M] or [A]         [E] Electronics menu          [ESC] Electrical menu ";
constexpr const char* kDelayPrompt = "Enter time delay in seconds (Must be = > .001): ";
constexpr const char* kMonoCapacitancePrompt =
    "Enter test value of capacitance (ufd) (Must be = > .001): ";
constexpr const char* kFrequencyPrompt =
    "Enter output frequency desired (Hz) (Must be = < 200,000): ";
constexpr const char* kDutyPrompt = "Enter percent duty cycle (Must be > 50%): ";
constexpr const char* kAstableCapacitancePrompt =
    "Enter value of capacitance to try (ufd) (Must be = > .001): ";

// The entry screen waiting for a mode, with nothing below its box.
bool ShowsEntryScreen(const Screen& s) {
  // Row 8 decides between the entry screen and a calculation, because the mode box stays up during
  // a calculation while row 8 then carries its heading.
  return s.Text(1, 22, 35) == "555 INTEGRATED CIRCUIT TIMER DESIGN" &&
         s.Text(25, 1, 79) == kEntryBar && s.Row(8) == Blanks(80);
}

TEST(Timer555Entry, DrawsTitleBoxModesAndKeyBarInTheirSlots) {
  // With these colours text is 1 on 2, accent 3 on 4, bar 5 on 6 and rule 7 on 8, so a cell's
  // colour pair names the scheme slot it was drawn with.
  Screen s("A", false, DistinctColours());
  EXPECT_EQ(s.At(1, 1), (Cell{' ', 6, 6}));
  EXPECT_EQ(s.Text(1, 22, 35), "555 INTEGRATED CIRCUIT TIMER DESIGN");
  EXPECT_EQ(s.At(1, 22), (Cell{'5', 5, 6}));
  EXPECT_EQ(s.Text(3, 19, 42), "╔" + Repeated("═", 40) + "╗");
  // At gives the code page 437 byte while Text gives UTF-8, so 201 here is the same corner as the
  // ╔ above.
  EXPECT_EQ(s.At(3, 19), (Cell{201, 7, 8}));
  for (int row : {4, 5}) {
    EXPECT_EQ(s.At(row, 19), (Cell{186, 7, 8})) << row;
    EXPECT_EQ(s.At(row, 60), (Cell{186, 7, 8})) << row;
  }
  EXPECT_EQ(s.Text(6, 19, 2), "╚═");
  EXPECT_EQ(s.Text(6, 60, 1), "╝");
  EXPECT_EQ(s.Text(4, 20, 40), " M) Monostable mode (Time delay)        ");
  EXPECT_EQ(s.Text(5, 20, 40), " A) Astable mode    (Oscillator)        ");
  EXPECT_EQ(s.At(4, 21), (Cell{'M', 3, 4}));
  // Column 51 is the closing bracket after Oscillator, so the accent colours are checked near both
  // ends of the option texts.
  EXPECT_EQ(s.At(5, 51), (Cell{')', 3, 4}));
  EXPECT_EQ(s.Text(25, 1, 79), kEntryBar);
  EXPECT_EQ(s.At(25, 2), (Cell{'S', 5, 6}));
  EXPECT_EQ(s.At(25, 80), (Cell{' ', 1, 2}));
  EXPECT_FALSE(s.CursorVisible());
  EXPECT_EQ(s.Beeps(), 0);
}

TEST(Timer555Entry, KeysLeadToTheMenusAndOthersBeep) {
  // A refused key beeps once and leaves the screen as it was: x, 5, F1, Down and Enter make the
  // five beeps.
  ExpectEndings({
      {"AE", ShowsElectronicsMenu, 0},
      {"Ae", ShowsElectronicsMenu, 0},
      {"A<Esc>", ShowsElectricalMenu, 0},
      {"Ax5<F1><Down><Enter>", ShowsEntryScreen, 5},
      {"Ax<Esc>", ShowsElectricalMenu, 1},
  });
}

TEST(Timer555Monostable, OneSecondAndTenMicrofarads) {
  Screen s("AM1<Enter>10<Enter>");
  // The question takes 26 columns and blanks fill the row to 79, so nothing of the longer key bar
  // remains. The cursor then waits in column 27.
  EXPECT_EQ(s.Text(25, 1, 79), " Change any Values ? (Y/N)" + Blanks(53));
  EXPECT_EQ(s.Text(4, 21, 32), "M) Monostable mode (Time delay) ");
  EXPECT_EQ(s.Text(8, 25, 30), "555 TIMER-MONOSTABLE OPERATION");
  EXPECT_EQ(s.At(9, 25).code, 196);
  // The heading is 30 characters from column 25, so its underline ends at 25 + 30 - 1 = 54.
  EXPECT_EQ(s.At(9, 54).code, 196);
  EXPECT_EQ(s.At(9, 55).code, ' ');
  // Whole rows are compared, so stray text fails as well: 14 + 48 + 1 + 17 = 80 columns.
  EXPECT_EQ(s.Row(10), Blanks(14) + kDelayPrompt + "1" + Blanks(17));
  EXPECT_EQ(s.Row(11), Blanks(14) + kMonoCapacitancePrompt + "10" + Blanks(6));
  for (int column : {1, 80}) EXPECT_EQ(s.At(12, column).code, 196) << column;
  EXPECT_EQ(s.Row(13), Blanks(80));
  // The Ω is one column but two bytes in UTF-8, so the padding is counted in columns: 32 + 18 + 30
  // = 80.
  EXPECT_EQ(s.Row(14), Blanks(32) + "R=      90.910 K Ω" + Blanks(30));
  EXPECT_EQ(s.Row(15), Blanks(80));
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_EQ(s.CursorRow(), 25);
  EXPECT_EQ(s.CursorColumn(), 27);
  EXPECT_EQ(s.Beeps(), 0);
}

TEST(Timer555Monostable, ValuesBelowAThousandthAreAskedAgainOneRowLower) {
  struct Case {
    const char* keys;
    std::vector<int> delay_rows;
    std::vector<int> capacitance_rows;
    const char* result;  // on the second row below the last prompt
  };
  // The limit .001 itself is accepted and .0009 is not. An empty entry and a negative one are
  // refused in the same way, as the last case shows with three refusals.
  const Case cases[] = {
      {"AM.001<Enter>.001<Enter>", {10}, {11}, "R=     909.090 K Ω"},
      {"AM.0009<Enter>.001<Enter>.001<Enter>", {10, 11}, {12}, "R=     909.090 K Ω"},
      {"AM1<Enter>.0009<Enter>.001<Enter>", {10}, {11, 12}, "R=  909090.910 K Ω"},
      {"AM<Enter>-1<Enter>1<Enter><Enter>10<Enter>", {10, 11, 12}, {13, 14}, "R=      90.910 K Ω"},
  };
  for (const Case& c : cases) {
    Screen s(c.keys);
    // One row per prompt belongs to the accepted value and the others are refusals. The last case
    // has 3 + 2 rows, so 3 beeps.
    const auto refusals = static_cast<long>(c.delay_rows.size() + c.capacitance_rows.size() - 2);
    EXPECT_EQ(s.Beeps(), refusals) << c.keys;
    for (int row : c.delay_rows) EXPECT_EQ(s.Text(row, 15, 48), kDelayPrompt) << c.keys;
    for (int row : c.capacitance_rows) {
      EXPECT_EQ(s.Text(row, 15, 58), kMonoCapacitancePrompt) << c.keys;
    }
    // Below the last prompt come the rule, a blank row and then the result, so a prompt on row 11
    // puts the result on row 14.
    EXPECT_EQ(s.Text(c.capacitance_rows.back() + 3, 33, 18), c.result) << c.keys;
  }
}

TEST(Timer555, ResultQuestionsTakeYNAndEscOnly) {
  const std::string monostable = "AM1<Enter>10<Enter>";
  const std::string astable = "Aa1000<Enter>60<Enter>.1<Enter>";
  // Esc at a result question goes to the electronics menu, whereas on the entry screen it goes to
  // the electrical one.
  ExpectEndings({
      {monostable + "y", ShowsEntryScreen, 0},
      {monostable + "Y", ShowsEntryScreen, 0},
      {monostable + "<Esc>", ShowsElectronicsMenu, 0},
      {monostable + "q<F2><Esc>", ShowsElectronicsMenu, 2},
      {astable + "Y", ShowsEntryScreen, 0},
      {astable + "zy", ShowsEntryScreen, 1},
      {astable + "<Esc>", ShowsElectronicsMenu, 0},
  });
  // After a refused key both the question and the result must still stand.
  Screen waiting("AM1<Enter>10<Enter>q");
  EXPECT_EQ(waiting.Beeps(), 1);
  EXPECT_EQ(waiting.Text(25, 1, 26), " Change any Values ? (Y/N)");
  EXPECT_EQ(waiting.Text(14, 33, 14), "R=      90.910");
}

TEST(Timer555Monostable, YesErasesTheQuestionRowInTextColoursBeforeStartingAgain) {
  // The erased row shows in the entry screen's colours only where the new key
  // bar does not reach: its column 80 keeps what was cleared.
  Screen s("AM1<Enter>10<Enter>y", false, DistinctColours());
  EXPECT_EQ(s.At(25, 80), (Cell{' ', 1, 2}));
  EXPECT_EQ(s.Text(25, 1, 79), kEntryBar);
}

TEST(Timer555Astable, ThousandHertzSixtyPercentTenthMicrofarad) {
  Screen s("AA1000<Enter>60<Enter>.1<Enter>");
  EXPECT_EQ(s.Text(8, 25, 29), "555 TIMER - ASTABLE OPERATION");
  // The underline is as long as in the monostable mode and ends one column past this heading,
  // which is 29 characters.
  EXPECT_EQ(s.At(9, 54).code, 196);
  EXPECT_EQ(s.Text(10, 12, 63), std::string(kFrequencyPrompt) + "1000");
  EXPECT_EQ(s.Text(11, 12, 44), std::string(kDutyPrompt) + "60");
  EXPECT_EQ(s.Text(12, 12, 62), std::string(kAstableCapacitancePrompt) + ".1");
  for (int column : {1, 80}) EXPECT_EQ(s.At(13, column).code, 196) << column;
  EXPECT_EQ(s.Row(14), Blanks(80));
  EXPECT_EQ(s.Row(15), Blanks(29) + "RA=        2.8900 K Ohms" + Blanks(27));
  EXPECT_EQ(s.Row(16), Blanks(29) + "RB=        5.7700 K Ohms" + Blanks(27));
  EXPECT_EQ(s.Text(25, 1, 79), " Do you want to re-calculate ? (Y/N)" + Blanks(43));
  // Unlike the monostable question, this one waits with the cursor hidden.
  EXPECT_FALSE(s.CursorVisible());
  EXPECT_EQ(s.Beeps(), 0);
}

TEST(Timer555Astable, EachPromptRefusesOutOfRangeValuesOneRowLower) {
  struct Case {
    const char* entries;  // each ends with Enter
    int refused_row;      // the row of the refused entry, 0 for none
    const char* prompt;
  };
  // The upper limit 200000 is accepted and 200001 refused, while the duty cycle must lie above 50,
  // so 50 is refused and 50.1 passes. A case has at most one refusal, so one row number describes
  // it.
  const Case cases[] = {
      {"200000|60|.1", 0, nullptr},
      {"200001|200000|60|.1", 10, kFrequencyPrompt},
      {"0|1000|60|.1", 10, kFrequencyPrompt},
      {"|1000|60|.1", 10, kFrequencyPrompt},
      {"-5|1000|60|.1", 10, kFrequencyPrompt},
      {"1000|50.1|.1", 0, nullptr},
      {"1000|50|50.1|.1", 11, kDutyPrompt},
      {"1000|60|.001", 0, nullptr},
      {"1000|60|.0009|.001", 12, kAstableCapacitancePrompt},
  };
  for (const Case& c : cases) {
    std::string keys = "AA";
    for (const char* p = c.entries; *p; ++p) {
      // A bar stands for Enter between entries, so the case that begins with a bar sends an empty
      // frequency. The final Enter is added after the loop.
      keys += *p == '|' ? std::string("<Enter>") : std::string(1, *p);
    }
    keys += "<Enter>";
    Screen s(keys);
    const int refusals = c.refused_row ? 1 : 0;
    EXPECT_EQ(s.Beeps(), refusals) << c.entries;
    if (c.prompt) {
      const int width = static_cast<int>(std::string(c.prompt).size());
      EXPECT_EQ(s.Text(c.refused_row, 12, width), c.prompt) << c.entries;
      // The refused prompt stays visible and the same prompt appears again on the row below.
      EXPECT_EQ(s.Text(c.refused_row + 1, 12, width), c.prompt) << c.entries;
    }
    // The results start on row 15 and move down with a refusal, to rows 16 and 17.
    EXPECT_EQ(s.Text(15 + refusals, 30, 3), "RA=") << c.entries;
    EXPECT_EQ(s.Text(16 + refusals, 30, 3), "RB=") << c.entries;
  }
}

TEST(Timer555Astable, DutyCycleOfFullOrMoreShowsRbAsComputed) {
  struct Case {
    const char* duty;
    const char* rb;
  };
  // RB is 1 minus the duty fraction times about 14.427 K: nothing at 100 percent, and -0.5 *
  // 14.427 = -7.21 at 150.
  const Case cases[] = {{"100", "RB=        0.0000 K Ohms"}, {"150", "RB=       -7.2100 K Ohms"}};
  for (const Case& c : cases) {
    Screen s(std::string("AA1000<Enter>") + c.duty + "<Enter>.1<Enter>");
    EXPECT_EQ(s.Text(16, 30, 24), c.rb) << c.duty;
  }
}

TEST(Timer555Astable, ManyRefusalsScrollTheScreenAndKeepBothResults) {
  std::string keys = "AA";
  // Twelve refusals would put RA on row 15 + 12 = 27 and RB on 28, beyond the screen. Scrolling by
  // four rows brings them to 23 and 24, just above the question on row 25.
  for (int i = 0; i < 12; ++i) keys += "300000<Enter>";
  Screen s(keys + "1000<Enter>60<Enter>.1<Enter>");
  EXPECT_EQ(s.Beeps(), 12);
  EXPECT_EQ(s.Text(23, 30, 24), "RA=        2.8900 K Ohms");
  EXPECT_EQ(s.Text(24, 30, 24), "RB=        5.7700 K Ohms");
  EXPECT_EQ(s.Text(25, 1, 36), " Do you want to re-calculate ? (Y/N)");
}

TEST(Timer555, EscWhileTypingAValueLeavesForTheElectronicsMenu) {
  // The scripts press Esc at the first and at a later prompt of both modes, with a number typed,
  // with nothing typed and after a lone point.
  for (const char* keys :
       {"AM1<Esc>", "AM1<Enter>5<Esc>", "AA<Esc>", "AA1000<Enter>60<Enter>.<Esc>"}) {
    Screen s(keys);
    EXPECT_TRUE(ShowsElectronicsMenu(s)) << keys;
  }
}

}  // namespace
}  // namespace vlx
