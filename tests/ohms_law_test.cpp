/*
 * Plays key scripts through the whole Ohm's law topic and reads back the resulting screen: text,
 * cell colours, cursor and beep count. A script opens the topic, answers the four prompts in the
 * order volts, amps, ohms, watts, and may go on with keys for the screen that follows. Exactly two
 * usable values lead to the two results; other entries lead to the error screen. Both screens show
 * the same key bar, and the later tests check which keys leave the error screen and that a restart
 * begins empty.
 */
#include "electronics/ohms_law.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

#include "case_names.h"
#include "headless_fixture.h"
#include "topic_helpers.h"

namespace vlx {
namespace {

using testing::Screen;
using testing::TitleText;

// F4 colours (no colour file): text 15 on 1, bar 15 on 12.
constexpr Cell kBarCell{' ', 15, 12};

// The four entries typed in order, each ended by Enter.
std::string Entries(const std::string& v, const std::string& i, const std::string& r,
                    const std::string& p) {
  // An empty value still sends its Enter, which keeps the later values at their own prompts: "12",
  // "2", "", "" becomes "H12<Enter>2<Enter><Enter><Enter>".
  return "H" + v + "<Enter>" + i + "<Enter>" + r + "<Enter>" + p + "<Enter>";
}

// Each quantity has a fixed result row: volts 10, amps 12, ohms 14, watts 16. The two rows here
// are those of the unknowns.
struct PairCase {
  std::string keys;
  int first_row;
  std::string first;
  int second_row;
  std::string second;
  friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.keys; }
};

class OhmsLawPairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(OhmsLawPairTest, ShowsTheTwoUnknownsAndNotTheGivenValues) {
  const PairCase& c = GetParam();
  Screen s(c.keys);
  // Looks at all four result rows, so a given value that is shown again fails as surely as a
  // missing result. The padding to 22 columns also catches stray characters after a result; an
  // expected text must not be longer than 22, or the unsigned subtraction wraps.
  for (int row : {10, 12, 14, 16}) {
    const std::string shown = s.Text(row, 30, 22);
    if (row == c.first_row) {
      EXPECT_EQ(shown, c.first + std::string(22 - c.first.size(), ' '));
    } else if (row == c.second_row) {
      EXPECT_EQ(shown, c.second + std::string(22 - c.second.size(), ' '));
    } else {
      EXPECT_EQ(shown, std::string(22, ' ')) << "row " << row;
    }
  }
  EXPECT_EQ(s.Beeps(), 0);
}

// 12 V and 2 A give 12 / 2 = 6 ohms and 12 * 2 = 24 W. From 2 A and 10 W, volts has three decimals
// instead of four, because that formula has its own mask.
INSTANTIATE_TEST_SUITE_P(
    Pairs, OhmsLawPairTest,
    ::testing::Values(
        PairCase{Entries("12", "2", "", ""), 14, "Ohms=         6.0000", 16, "Watts=     24.0000"},
        PairCase{Entries("10", "", "4", ""), 12, "Amps=     2.5000", 16, "Watts=     25.0000"},
        PairCase{Entries("10", "", "", "5"), 12, "Amps=     0.5000", 14, "Ohms=        20.0000"},
        PairCase{Entries("", "2", "3", ""), 10, "Volts=      6.0000", 16, "Watts=     12.0000"},
        PairCase{Entries("", "2", "", "10"), 10, "Volts=      5.000", 14, "Ohms=         2.5000"},
        PairCase{Entries("", "", "100", "1"), 10, "Volts=     10.0000", 12, "Amps=     0.1000"}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

TEST(OhmsLaw, DrawsBarsPromptsAndRule) {
  Screen s(Entries("12", "2", "", ""));
  EXPECT_EQ(s.Row(1),
            "  D.C. OHMS LAW *      On the following inputs you may only input 2 values.     ");
  EXPECT_EQ(s.Row(2),
            "      ENTER only for the other two, otherwise erroneous answers will result.    ");
  // The last column is checked by itself to show that the bar's colour reaches the screen's edge.
  EXPECT_EQ(s.At(2, 80), kBarCell);
  EXPECT_EQ(s.Text(5, 30, 15), "Enter Volts: 12");
  EXPECT_EQ(s.Text(6, 30, 14), "Enter Amps:  2");
  EXPECT_EQ(s.Text(7, 30, 13), "Enter Ohms:  ");
  EXPECT_EQ(s.Text(8, 30, 13), "Enter Watts: ");
  // Both ends of row 9 are checked, so a rule that stops short of either edge fails.
  EXPECT_EQ(s.At(9, 1), (Cell{196, 15, 1}));
  EXPECT_EQ(s.At(9, 80), (Cell{196, 15, 1}));
  EXPECT_EQ(s.Text(25, 1, 79),
            " [R] Re calculate          [M] Electronics menu          [ESC] Electrical menu ");
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 15, 12}));
  EXPECT_FALSE(s.CursorVisible());
}

// The first Enter moves on to the amps prompt on row 6. That prompt starts at column 30 and is 13
// characters long, which puts the cursor at 43.
TEST(OhmsLaw, WhileTypingTheBottomBarIsBlankAndTheCursorFollowsThePrompt) {
  Screen s("H12<Enter>");
  EXPECT_EQ(s.At(25, 1), (Cell{' ', 12, 12}));
  EXPECT_EQ(s.At(25, 79), (Cell{' ', 12, 12}));
  EXPECT_EQ(s.CursorRow(), 6);
  EXPECT_EQ(s.CursorColumn(), 43);
  EXPECT_TRUE(s.CursorVisible());
}

class OhmsLawErrorTest : public ::testing::TestWithParam<std::string> {};

// The rows of the heading and of the first prompt must be blank again, since the message stands on
// a cleared screen. Its colour 31 is the text colour 15 plus 16 for blinking.
TEST_P(OhmsLawErrorTest, ClearsBeepsAndBlinksInputError) {
  Screen s(GetParam());
  EXPECT_EQ(s.Beeps(), 1);
  EXPECT_EQ(s.Row(1), std::string(80, ' '));
  EXPECT_EQ(s.Row(5), std::string(80, ' '));
  EXPECT_EQ(s.Text(12, 34, 11), "Input Error");
  EXPECT_EQ(s.At(12, 34), (Cell{'I', 31, 1}));
  EXPECT_EQ(s.Text(25, 1, 79),
            " [R] Re calculate          [M] Electronics menu          [ESC] Electrical menu ");
}

// Covers no value, one, three and four, then letters, which do not count as values, and pairs or
// triples holding a negative number.
INSTANTIATE_TEST_SUITE_P(
    Entries, OhmsLawErrorTest,
    ::testing::Values(Entries("", "", "", ""), Entries("12", "", "", ""),
                      Entries("", "", "", "7"), Entries("1", "2", "3", ""),
                      Entries("1", "2", "3", "4"), Entries("abc", "x", "", ""),
                      Entries("10", "-2", "", ""), Entries("", "1", "1", "-0.5")),
    [](const auto& info) { return case_names::KeysName(info.param); });

// 100 A through 10,000,000 ohms is 1,000,000,000 V and 100,000,000,000 W. Both exceed the six
// places before the point, so the number is written in full after a percent sign, and the text
// grows past the mask.
TEST(OhmsLaw, AResultTooWideForItsMaskShowsTheOverflowForm) {
  Screen s(Entries("", "100", "10000000", ""));
  EXPECT_EQ(s.Text(10, 30, 20), "Volts= %1000000000  ");
  EXPECT_EQ(s.Text(16, 30, 22), "Watts= %100000000000  ");
}

struct KeyCase {
  std::string after;  // keys typed at the error screen
  std::string title;  // row 1 without its surrounding blanks
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.after; }
};

class OhmsLawErrorKeyTest : public ::testing::TestWithParam<KeyCase> {};

// The result screen's keys are checked with the other electronics calculators;
// the error screen waits in the same loop.
TEST_P(OhmsLawErrorKeyTest, RMAndEscLeaveInEitherCase) {
  // The extra keys follow the four empty entries, so they arrive at the error screen. The beep
  // count must stay at the one beep of the error: leaving adds none.
  Screen s(Entries("", "", "", "") + GetParam().after);
  EXPECT_EQ(TitleText(s), GetParam().title);
  EXPECT_EQ(s.Beeps(), 1);
}

const std::string kHeading =
    "D.C. OHMS LAW *      On the following inputs you may only input 2 values.";

// "xR" and "<F1>M" put an ignored key first, to show that the screen goes on waiting for one that
// counts.
INSTANTIATE_TEST_SUITE_P(Keys, OhmsLawErrorKeyTest,
                         ::testing::Values(KeyCase{"r", kHeading}, KeyCase{"xR", kHeading},
                                           KeyCase{"m", testing::kElectronicsTitle},
                                           KeyCase{"<F1>M", testing::kElectronicsTitle},
                                           KeyCase{"<Esc>", testing::kElectricalTitle}),
    [](const auto& info) { return case_names::KeysName(info.param.after); });

TEST(OhmsLaw, OtherKeysAreIgnoredSilentlyOnTheErrorScreen) {
  Screen s(Entries("", "", "", "") + "xq7 <F1><Up><Enter><BS>");
  EXPECT_EQ(s.Text(12, 34, 11), "Input Error");
  EXPECT_EQ(s.Beeps(), 1);
}

// Four bare Enters after the restart must end in the error. Had 12 and 2 been kept, they would
// have been solved again.
TEST(OhmsLaw, RStartsAgainWithNothingKept) {
  Screen s(Entries("12", "2", "", "") + "r<Enter><Enter><Enter><Enter>");
  EXPECT_EQ(s.Text(12, 34, 11), "Input Error");
}

}  // namespace
}  // namespace vlx
