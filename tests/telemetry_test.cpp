/*
 * Plays a string of keys into the telemetry screen and compares the resulting 25 by 80 cells, the
 * beeps and the elapsed time. The leading R opens the selection screen; after it come a type
 * digit, the maximum scale, the signal and the reading, the last three ended by Enter. Giving one
 * of the last two yields the other on row 22, giving none leaves that row empty, and giving both
 * brings a warning and a second round. Tests stop the keys at the stage they want to look at, so a
 * change in the order of the questions shifts the meaning of the strings below.
 */
#include "electronics/telemetry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "topic_screen_checks.h"

namespace vlx {
namespace {

using testing::DistinctColours;
using testing::RowFrom;
using testing::Screen;
using testing::ShowsElectronicsMenu;

// The blank row 14 is what tells this stage from the next: the maximum scale is asked there, while
// the title and "Press [1-7]" stay in view during entry.
bool ShowsSelectionScreen(const Screen& s) {
  return s.Text(1, 24, 28) == "TELEMETRY SIGNAL CONVERSIONS" &&
         s.Text(10, 32, 11) == "Press [1-7]" && s.Text(14, 1, 80) == std::string(80, ' ');
}

// With distinct colours the roles have their own number pairs: 1 and 2 for plain text, 3 and 4 for
// highlights, 7 and 8 for the double rules. A cell drawn in the wrong role therefore fails even
// when its character is right.
TEST(TelemetryScreen, SelectionScreenLayoutAndColours) {
  Screen s("R", false, DistinctColours());
  // The title row is checked over its full width: 23 blanks, 28 characters and 29 blanks make 80.
  EXPECT_EQ(s.Text(1, 1, 80),
            "                       TELEMETRY SIGNAL CONVERSIONS" + std::string(29, ' '));
  EXPECT_EQ(s.At(1, 24), (Cell{'T', 1, 2}));
  for (int row : {2, 9}) {
    EXPECT_EQ(s.Text(row, 1, 80), std::string(80, '=')) << row;
    EXPECT_EQ(s.At(row, 1), (Cell{'=', 7, 8})) << row;
    EXPECT_EQ(s.At(row, 80), (Cell{'=', 7, 8})) << row;
  }
  struct Line {
    int row, column;
    const char* text;
  };
  // The captions mix the letter O with the digit zero, as in "7) 0-2OO", which has one zero and
  // two letters. The comparison is exact, so retyping them with digits breaks the test.
  const Line lines[] = {
      {4, 1, "1) 3-12 Second signal"}, {5, 1, "2) O-13.33 Second signal"},
      {6, 1, "3) 4-2O MA signal"},     {7, 1, "4) 1-5 Volt signal"},
      {4, 40, "5) O-5O Millivolts"},   {5, 40, "6) O-1OO Millivolts"},
      {6, 40, "7) 0-2OO Millivolts"},
  };
  for (const Line& line : lines) {
    const std::string text(line.text);
    EXPECT_EQ(s.Text(line.row, line.column, static_cast<int>(text.size())), text);
    EXPECT_EQ(s.At(line.row, line.column), (Cell{static_cast<std::uint8_t>(text[0]), 3, 4}))
        << text;
    EXPECT_EQ(s.At(line.row, line.column + 1), (Cell{')', 1, 2})) << text;
  }
  // Seven blanks from column 25 put the P on column 32, where the colour checks below begin.
  EXPECT_EQ(s.Text(10, 25, 18), "       Press [1-7]");
  EXPECT_EQ(s.At(10, 32), (Cell{'P', 1, 2}));
  EXPECT_EQ(s.At(10, 39), (Cell{'1', 3, 4}));
  EXPECT_EQ(s.At(10, 40), (Cell{'-', 1, 2}));
  EXPECT_EQ(s.At(10, 41), (Cell{'7', 3, 4}));
  EXPECT_EQ(s.Text(25, 1, 80), std::string(80, ' '));
}

// The keys x, 8, 0, F1 and Enter make the five beeps, and the selection screen stays up.
TEST(TelemetryScreen, SelectionKeysOtherThanTheTypesBeep) {
  Screen s("Rx80<F1><Enter>");
  EXPECT_TRUE(ShowsSelectionScreen(s));
  EXPECT_EQ(s.Beeps(), 5);
  // Esc itself is silent; the one beep comes from the x before it.
  Screen esc("Rx<Esc>");
  EXPECT_TRUE(ShowsElectronicsMenu(esc));
  EXPECT_EQ(esc.Beeps(), 1);
}

// The prompts differ in small ways that must be kept: type 4 has no "Max" after the scale, and
// types 5 to 7 have no blank after the colon, so the typed 9 follows it directly.
TEST(TelemetryScreen, EachTypeAsksWithItsOwnPrompts) {
  struct Case {
    char key;
    const char* signal_prompt;
    const char* reading_prompt;
  };
  const Case cases[] = {
      {'1', "Enter the time the signal is on (3-12 Seconds): ",
       "Enter the actual meter reading ( 1,234.50 Max): "},
      {'2', "Enter the time the signal is on (13.33 Sec. max): ",
       "Enter the actual meter reading ( 1,234.50 Max): "},
      {'3',
       "Enter signal current in MA (4-2O): ", "Enter the actual meter reading ( 1,234.50 Max): "},
      {'4', "Enter signal voltage (1-5): ", "Enter the actual meter reading ( 1,234.50): "},
      {'5', "Enter signal voltage reading (O-  0.050 Volts):",
       "Enter the actual meter reading ( 1,234.50 Max): "},
      {'6', "Enter signal voltage reading (O-  0.100 Volts):",
       "Enter the actual meter reading ( 1,234.50 Max): "},
      {'7', "Enter signal voltage reading (O-  0.200 Volts):",
       "Enter the actual meter reading ( 1,234.50 Max): "},
  };
  for (const Case& c : cases) {
    // The 8 is left without Enter, so the screen is caught with both prompts filled in, before two
    // given values can set off the warning. The scale stays as typed, 1234.5, on row 14 but
    // appears as 1,234.50 inside the reading prompt.
    Screen s(std::string("R") + c.key + "1234.5<Enter>9<Enter>8");
    EXPECT_EQ(s.Text(14, 20, 36), "Enter maximum scale of meter: 1234.5") << c.key;
    EXPECT_EQ(s.Text(16, 20, 49), "ENTER THE KNOWN VALUES OR [ENTER] ONLY IF UNKNOWN");
    EXPECT_EQ(s.Text(18, 1, 80), RowFrom(20, c.signal_prompt + std::string("9"))) << c.key;
    EXPECT_EQ(s.Text(20, 1, 80), RowFrom(20, c.reading_prompt + std::string("8"))) << c.key;
    // The selection screen stays above the prompts.
    EXPECT_EQ(s.Text(10, 32, 11), "Press [1-7]");
  }
}

// The highlighted line has 49 characters and so covers columns 20 to 68; the rest of row 16 keeps
// the plain text colours. The unfinished 5 keeps the entry open, hence the visible cursor.
TEST(TelemetryScreen, PromptColours) {
  Screen s("R3100<Enter>5", false, DistinctColours());
  EXPECT_EQ(s.At(14, 20), (Cell{'E', 1, 2}));
  EXPECT_EQ(s.At(16, 20), (Cell{'E', 3, 4}));
  EXPECT_EQ(s.At(16, 68), (Cell{'N', 3, 4}));
  EXPECT_EQ(s.At(16, 1), (Cell{' ', 1, 2}));
  EXPECT_EQ(s.At(18, 20), (Cell{'E', 1, 2}));
  EXPECT_TRUE(s.CursorVisible());
}

TEST(TelemetryScreen, ResultRowForTheWorkedExamples) {
  struct Case {
    // The type digit acts without Enter, so "1100<Enter>" means type 1 and scale 100, and
    // "50<Enter>" means type 5 and scale 0.
    const char* keys;  // type, maximum scale, signal, reading
    const char* result;
  };
  // A bare Enter marks the value to be worked out. For type 3, a reading of 150 on a scale of 100
  // gives 4 + 1.5 * 16 = 28.00. A value too large for its field is printed whole behind a percent
  // sign, as 100000 is.
  const Case cases[] = {
      {"1100<Enter><Enter>50<Enter>", "The time signal is ON should be  7.50 Seconds"},
      {"1100<Enter>12<Enter><Enter>", "The meter reading should be    100.00 Units"},
      {"1100<Enter>3<Enter><Enter>", "The meter reading should be      0.00 Units"},
      {"2100<Enter><Enter>25<Enter>", "The time the signal is ON should be  3.33 Seconds"},
      {"3100<Enter><Enter>50<Enter>", "Signal current is 12.00 Milliamps"},
      {"3100<Enter>4<Enter><Enter>", "The meter reading should be      0.00 Units"},
      {"3100<Enter>20<Enter><Enter>", "The meter reading should be    100.00 Units"},
      {"3100<Enter>2<Enter><Enter>", "The meter reading should be    -12.50 Units"},
      {"4100<Enter><Enter>25<Enter>", "The signal voltage is  2.00 Volts"},
      {"5100<Enter><Enter>50<Enter>", "The signal voltage should be   0.025 Volts"},
      {"5100<Enter>0.05<Enter><Enter>", "The meter reading should be    100.00 Units"},
      {"6100<Enter><Enter>50<Enter>", "The signal voltage should be   0.050 Volts"},
      {"7200<Enter>0.1<Enter><Enter>", "The meter reading should be    100.00 Units"},
      // A reading above the maximum scale gives a signal above its top.
      {"3100<Enter><Enter>150<Enter>", "Signal current is 28.00 Milliamps"},
      {"3100000<Enter>20<Enter><Enter>", "The meter reading should be %100000  Units"},
      // Without a maximum scale a reading gives no signal value.
      {"1<Enter><Enter>50<Enter>", "The time signal is ON should be undefined Seconds"},
      {"50<Enter><Enter>5<Enter>", "The signal voltage should be undefined Volts"},
      {"1<Enter>12<Enter><Enter>", "The meter reading should be      0.00 Units"},
  };
  for (const Case& c : cases) {
    Screen s(std::string("R") + c.keys);
    EXPECT_EQ(s.Text(22, 1, 80), RowFrom(20, c.result)) << c.keys;
    EXPECT_EQ(s.Beeps(), 0) << c.keys;
  }
}

// The highlight covers the whole number field, leading blanks included. "Signal current is " fills
// columns 20 to 37, so its value starts at 38; the meter reading has a nine-cell field from 48 to
// 56, and the unit after it returns to plain text.
TEST(TelemetryScreen, ValueColoursOfTheResult) {
  Screen signal("R3100<Enter><Enter>50<Enter>", false, DistinctColours());
  EXPECT_EQ(signal.At(22, 37), (Cell{' ', 1, 2}));  // end of "Signal current is "
  EXPECT_EQ(signal.At(22, 38), (Cell{'1', 3, 4}));  // "12.00"
  EXPECT_EQ(signal.At(22, 42), (Cell{'0', 3, 4}));
  EXPECT_EQ(signal.At(22, 43), (Cell{' ', 1, 2}));  // " Milliamps"
  EXPECT_EQ(signal.At(22, 44), (Cell{'M', 1, 2}));

  Screen reading("R3100<Enter>20<Enter><Enter>", false, DistinctColours());
  EXPECT_EQ(reading.At(22, 20), (Cell{'T', 1, 2}));
  EXPECT_EQ(reading.At(22, 48), (Cell{' ', 3, 4}));  // the field's first cell
  EXPECT_EQ(reading.At(22, 56), (Cell{'0', 3, 4}));
  EXPECT_EQ(reading.At(22, 57), (Cell{' ', 1, 2}));
  EXPECT_EQ(reading.At(22, 58), (Cell{'U', 1, 2}));
}

// With nothing to work out the screen goes straight to the final prompt, without the beep or the
// second round that two given values cause.
TEST(TelemetryScreen, NeitherValueKnownLeavesTheResultRowEmpty) {
  // Zero and negative entries count as unknown, not as the bottom of the scale.
  for (const char* keys : {"1100<Enter><Enter><Enter>", "2100<Enter>0<Enter><Enter>",
                           "5100<Enter>0<Enter>0<Enter>", "7100<Enter>-1<Enter>-5<Enter>"}) {
    Screen s(std::string("R") + keys);
    EXPECT_EQ(s.Text(22, 1, 80), std::string(80, ' ')) << keys;
    EXPECT_EQ(s.Text(25, 20, 41), "Enter [R] to re-calculate or [M] for menu") << keys;
    EXPECT_EQ(s.Beeps(), 0) << keys;
  }
}

TEST(TelemetryScreen, BothValuesGivenWarnsForTwoSecondsAndAsksBothAgain) {
  // Type 1, scale 100, signal 5 and reading 50: both values count as known.
  const std::string both = "R1100<Enter>5<Enter>50<Enter>";
  // Stopped halfway through the pause: the warning is on row 22.
  Screen during(both, false, DistinctColours(), 1.0);
  EXPECT_EQ(during.Text(22, 1, 80), RowFrom(20, "ENTER ONLY ONE VALUE !!"));
  EXPECT_EQ(during.At(22, 20), (Cell{'E', 3, 4}));
  EXPECT_EQ(during.Beeps(), 1);

  // After the pause rows 16 to 24 are drawn afresh and the signal is asked
  // again; the maximum scale is kept and not asked again.
  Screen after(both);
  // The elapsed time equals the one pause, so the rest of this run must not add any waiting.
  EXPECT_DOUBLE_EQ(after.run->Elapsed(), 2);
  EXPECT_EQ(after.Text(22, 1, 80), std::string(80, ' '));
  EXPECT_EQ(after.Text(18, 1, 80), RowFrom(20, "Enter the time the signal is on (3-12 Seconds): "));
  EXPECT_EQ(after.Text(20, 1, 80), std::string(80, ' '));
  EXPECT_EQ(after.Text(14, 20, 33), "Enter maximum scale of meter: 100");
  EXPECT_EQ(after.CursorRow(), 18);
  // The prompt is 48 characters long and starts at column 20, which leaves the cursor on 68 with
  // an empty entry.
  EXPECT_EQ(after.CursorColumn(), 68);

  // The second round leaves the signal open and gives 50. The result 3 + 0.5 * 9 = 7.50 is right
  // only if the scale of 100 was kept.
  Screen then(both + "<Enter>50<Enter>");
  EXPECT_EQ(then.Text(20, 20, 48), "Enter the actual meter reading (   100.00 Max): ");
  EXPECT_EQ(then.Text(22, 20, 45), "The time signal is ON should be  7.50 Seconds");
  EXPECT_DOUBLE_EQ(then.run->Elapsed(), 2);

  // The check runs again on the second round: two more values bring another beep and another two
  // seconds.
  Screen twice(both + "1<Enter>1<Enter>");
  EXPECT_EQ(twice.Beeps(), 2);
  EXPECT_DOUBLE_EQ(twice.run->Elapsed(), 4);
}

// The letters R and M are highlighted but their brackets are not, so the prompt has to be drawn in
// several pieces.
TEST(TelemetryScreen, FinalPromptOnRow25) {
  Screen s("R1100<Enter><Enter>50<Enter>", false, DistinctColours());
  EXPECT_EQ(s.Text(25, 1, 80), RowFrom(20, "Enter [R] to re-calculate or [M] for menu"));
  EXPECT_EQ(s.At(25, 20), (Cell{'E', 1, 2}));
  EXPECT_EQ(s.At(25, 26), (Cell{'[', 1, 2}));
  EXPECT_EQ(s.At(25, 27), (Cell{'R', 3, 4}));
  EXPECT_EQ(s.At(25, 28), (Cell{']', 1, 2}));
  EXPECT_EQ(s.At(25, 50), (Cell{'M', 3, 4}));
  EXPECT_EQ(s.At(25, 1), (Cell{' ', 1, 2}));
}

TEST(TelemetryScreen, FinalKeyRestartsWithROrGoesToTheMenu) {
  // Ends on the final prompt with a result showing, ready for one more key.
  const std::string done = "R4100<Enter><Enter>25<Enter>";
  for (const char* key : {"R", "r"}) {
    Screen s(done + key);
    EXPECT_TRUE(ShowsSelectionScreen(s)) << key;
    EXPECT_EQ(s.Text(22, 1, 80), std::string(80, ' ')) << key;
  }
  // Keys other than R lead to the menu in silence, unlike the selection screen, where a wrong key
  // beeps and stays.
  for (const char* key : {"M", "m", "<Esc>", "x", "<F1>", "<Enter>"}) {
    Screen s(done + key);
    EXPECT_TRUE(ShowsElectronicsMenu(s)) << key;
    EXPECT_EQ(s.Beeps(), 0) << key;
  }
}

// The three runs press Esc while the scale, the signal and the reading are being typed. One press
// goes all the way to the menu, without stopping at the selection screen.
TEST(TelemetryScreen, EscWhileTypingLeavesForTheElectronicsMenu) {
  for (const char* keys : {"R31<Esc>", "R3100<Enter>4<Esc>", "R3100<Enter><Enter>5<Esc>"}) {
    Screen s(keys);
    EXPECT_TRUE(ShowsElectronicsMenu(s)) << keys;
  }
}

}  // namespace
}  // namespace vlx
