/*
 * Drives the speed sub-menu with scripted keys and checks what is drawn, where the cursor waits,
 * how often the speaker beeps and which screen a key leads to. Each test builds a fresh Screen
 * from kOpen plus its own keys. Within a run a digit picks the calculation, the entries are asked
 * on rows 9 and 11, the answer appears on row 13 and the key bar sits on row 25. Three
 * parameterised suites cover answers, refusals and keys; the single tests pin the layout and what
 * stays or is erased.
 */
#include <gtest/gtest.h>

#include <string>
#include <ostream>

#include "case_names.h"
#include "headless_fixture.h"
#include "topic_helpers.h"

namespace vlx {
namespace {

using testing::InDistinctColours;
using testing::Screen;
using testing::TitleText;

// From the electrical menu into the speed sub-menu.
const std::string kOpen = "<Esc>F";

struct AnswerCase {
  // The leading digit picks the calculation at once, without Enter: "360<Enter>1750<Enter>" is
  // choice 3 with 60 Hz and 1750 RPM.
  std::string keys;  // after opening the sub-menu
  std::string answer;
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.keys; }
};

class SpeedAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(SpeedAnswerTest, ShowsTheMaskedAnswerOnRow13) {
  Screen s(kOpen + GetParam().keys);
  const std::string& answer = GetParam().answer;
  // One column more than the answer is read, so anything left directly behind it fails.
  EXPECT_EQ(s.Text(13, 13, static_cast<int>(answer.size()) + 1), answer + " ");
  EXPECT_EQ(s.Beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, SpeedAnswerTest,
    ::testing::Values(AnswerCase{"14<Enter>60<Enter>", "ANSWER  RPM=     1,800"},
                      AnswerCase{"11<Enter>60<Enter>", "ANSWER  RPM=     7,200"},
                      AnswerCase{"24<Enter>1800<Enter>", "ANSWER  Frequency =        60 Hz"},
                      AnswerCase{"360<Enter>1750<Enter>", "ANSWER  poles required =   4"},
                      AnswerCase{"41800<Enter>1750<Enter>", "ANSWER  Slip =   3 Percent"},
                      AnswerCase{"41800<Enter>1800<Enter>", "ANSWER  Slip =   0 Percent"},
                      AnswerCase{"51800<Enter>5<Enter>", "Full load RPM=     1,710"},
                      AnswerCase{"51800<Enter>1<Enter>", "Full load RPM=     1,782"},
                      AnswerCase{"51800<Enter>100<Enter>", "Full load RPM=         0"}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

TEST(Speed, DrawsTheSubMenu) {
  Screen s = InDistinctColours(kOpen);
  EXPECT_EQ(s.Row(1),
            "                     R.P.M. vs FREQUENCY vs POLES/CYLINDERS                     ");
  // Title, rules and choice digits each have a colour pair of their own here, so one drawn in
  // another's colours fails. The blank at the end of the title row has the same number for both
  // colours.
  EXPECT_EQ(s.At(1, 22), (Cell{'R', 5, 6}));
  EXPECT_EQ(s.At(1, 80), (Cell{' ', 6, 6}));
  for (int row : {2, 8}) {
    EXPECT_EQ(s.At(row, 1), (Cell{205, 7, 8})) << row;
    EXPECT_EQ(s.At(row, 80), (Cell{205, 7, 8})) << row;
  }
  EXPECT_EQ(s.Text(3, 13, 56), "1) Find RPM when Frequency and Poles/Cylinders are known");
  EXPECT_EQ(s.Text(7, 13, 62), "5) Find FL RPM when synchronous RPM and percent slip are known");
  EXPECT_EQ(s.At(5, 13), (Cell{'3', 3, 4}));
  EXPECT_EQ(s.Text(25, 1, 79),
            " [Select]              [M] Electrical menu              [ESC] Electronics menu ");
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 5, 6}));
  EXPECT_FALSE(s.CursorVisible());
}

TEST(Speed, ACalculationBlanksTheBarAndAsksBelowTheSubMenu) {
  Screen s = InDistinctColours(kOpen + "3");
  EXPECT_EQ(s.Text(25, 1, 79), std::string(79, ' '));
  EXPECT_EQ(s.At(25, 2), (Cell{' ', 6, 6}));
  EXPECT_EQ(s.Text(9, 13, 22), "Enter frequency (Hz): ");
  EXPECT_EQ(s.At(9, 13), (Cell{'E', 1, 2}));
  EXPECT_EQ(s.CursorRow(), 9);
  // The prompt is 22 characters long from column 13, so typing starts at column 35.
  EXPECT_EQ(s.CursorColumn(), 35);
  EXPECT_EQ(s.Text(3, 13, 2), "1)");
}

TEST(Speed, ResultShowsBothEntriesAndTheResultBar) {
  Screen s(kOpen + "14<Enter>60<Enter>");
  EXPECT_EQ(s.Text(9, 13, 37), "Enter number of poles or cylinders: 4");
  EXPECT_EQ(s.Text(11, 13, 45), "Enter frequency in Cycles-Per-Second (Hz): 60");
  EXPECT_EQ(s.Text(25, 1, 79),
            " [R] Re-calculate            [M] Electrical menu         [ESC] Electronic menu ");
  EXPECT_FALSE(s.CursorVisible());
}

struct RefusalCase {
  std::string keys;  // after opening the sub-menu; the last entry is refused
  int row;
  std::string prompt;
  // Columns from 13 on that a refusal clears, prompt included. It must not be less than the
  // prompt's length, because the subtraction in the test is unsigned and would wrap.
  int blank_width;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.keys; }
};

class SpeedRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SpeedRefusalTest, BeepsBlanksTheRowAndAsksAgain) {
  const RefusalCase& c = GetParam();
  Screen s(kOpen + c.keys);
  EXPECT_EQ(s.Beeps(), 1);
  const std::string blanks(c.blank_width - c.prompt.size(), ' ');
  EXPECT_EQ(s.Text(c.row, 13, c.blank_width), c.prompt + blanks);
  EXPECT_EQ(s.CursorRow(), c.row);
  EXPECT_EQ(s.CursorColumn(), 13 + static_cast<int>(c.prompt.size()));
  // Row 13 still being blank shows that the refused entry led to no answer.
  EXPECT_EQ(s.Text(13, 13, 10), std::string(10, ' '));
}

const std::string kPoles = "Enter number of poles or cylinders: ";
const std::string kSync = "Enter synchronous RPM: ";

// In "10.5<Enter>" the 1 is the choice and 0.5 the refused entry. The single beep expected for
// "2abc<Enter>" means that letters are taken silently while typing and refused only at Enter.
INSTANTIATE_TEST_SUITE_P(
    Entries, SpeedRefusalTest,
    ::testing::Values(
        RefusalCase{"1<Enter>", 9, kPoles, 63},
        RefusalCase{"10.5<Enter>", 9, kPoles, 63},
        RefusalCase{"14<Enter>0.99<Enter>", 11, "Enter frequency in Cycles-Per-Second (Hz): ", 63},
        RefusalCase{"2-4<Enter>", 9, kPoles, 63},
        RefusalCase{"24<Enter><Enter>", 11, "Enter RPM: ", 65},
        RefusalCase{"2abc<Enter>", 9, kPoles, 63},
        RefusalCase{"3<Enter>", 9, "Enter frequency (Hz): ", 65},
        RefusalCase{"360<Enter>-1750<Enter>", 11, "Enter Synchronous RPM: ", 65},
        RefusalCase{"40<Enter>", 9, kSync, 65},
        RefusalCase{"41800<Enter>1801<Enter>", 11, "Enter full load RPM (Must be < Sychr. RPM): ", 65},
        RefusalCase{"41800<Enter>0<Enter>", 11, "Enter full load RPM (Must be < Sychr. RPM): ", 65},
        RefusalCase{"41800<Enter>-5<Enter>", 11, "Enter full load RPM (Must be < Sychr. RPM): ", 65},
        RefusalCase{"5<Enter>", 9, kSync, 65},
        RefusalCase{"51800<Enter>0.5<Enter>", 11, "Enter percent slip (1-100): ", 65},
        RefusalCase{"51800<Enter>101<Enter>", 11, "Enter percent slip (1-100): ", 65}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

// 1900 exceeds the synchronous 1800 and is refused; 1700 then gives 100 / 1800 = 5.56 percent,
// shown as 6. Only the failed entry is asked again.
TEST(Speed, AnAcceptedValueStaysWhileTheNextIsAskedAgain) {
  Screen s(kOpen + "41800<Enter>1900<Enter>1700<Enter>");
  EXPECT_EQ(s.Beeps(), 1);
  EXPECT_EQ(s.Text(9, 13, 27), kSync + "1800");
  EXPECT_EQ(s.Text(13, 13, 26), "ANSWER  Slip =   6 Percent");
}

TEST(Speed, ALongRefusedEntryIsErasedAsFarAsTheBlanksReach) {
  // Blank 65 from column 13 reaches column 77, the last column an entry can use.
  Screen s(kOpen + "24<Enter>-" + std::string(53, '1') + "<Enter>");
  // The entry's 54 characters fill columns 24 to 77; the 68 columns read here run on to column 80,
  // so the whole rest of the row must be blank.
  EXPECT_EQ(s.Text(11, 13, 68), "Enter RPM: " + std::string(57, ' '));
}

struct KeyCase {
  std::string keys;  // after opening the sub-menu
  std::string title;  // row 1 without its surrounding blanks
  long beeps;
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.keys; }
};

class SpeedKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SpeedKeyTest, LeadsWhereTheBarSays) {
  Screen s(kOpen + GetParam().keys);
  // The result screen keeps the sub-menu's title, so the title alone cannot tell whether "r" went
  // back or "x5<F1>" stayed; the two tests after this suite settle that.
  EXPECT_EQ(TitleText(s), GetParam().title);
  EXPECT_EQ(s.Beeps(), GetParam().beeps);
}

const std::string kElectronics = testing::kElectronicsTitle;
const std::string kElectrical = testing::kElectricalTitle;
const std::string kSubMenu = "R.P.M. vs FREQUENCY vs POLES/CYLINDERS";
const std::string kDone = "11<Enter>60<Enter>";

// GoogleTest needs distinct names within a suite, so KeysName has to tell "m" from "M".
// "06xR<F1><Enter>" is six keys the sub-menu does not use, hence six beeps.
INSTANTIATE_TEST_SUITE_P(
    SubMenuAndResult, SpeedKeyTest,
    ::testing::Values(
        // The sub-menu: digits 1 to 5, M in either case, Esc; others beep.
        KeyCase{"<Esc>", kElectronics, 0}, KeyCase{"m", kElectrical, 0},
        KeyCase{"M", kElectrical, 0}, KeyCase{"06xR<F1><Enter>", kSubMenu, 6},
        KeyCase{"x<Esc>", kElectronics, 1},
        // Esc while typing goes to the electrical menu.
        KeyCase{"212<Esc>", kElectrical, 0}, KeyCase{"51800<Enter>5<Esc>", kElectrical, 0},
        // The result loop: R again, M electrical, Esc electronics; others beep.
        KeyCase{kDone + "r", kSubMenu, 0}, KeyCase{kDone + "R", kSubMenu, 0},
        KeyCase{kDone + "m", kElectrical, 0}, KeyCase{kDone + "<Esc>", kElectronics, 0},
        KeyCase{kDone + "x5<F1>", kSubMenu, 3}, KeyCase{kDone + "q<Esc>", kElectronics, 1}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

TEST(Speed, RShowsTheSubMenuOnAClearedScreen) {
  Screen s(kOpen + kDone + "r");
  EXPECT_EQ(s.Text(9, 13, 10), std::string(10, ' '));
  EXPECT_EQ(s.Text(13, 13, 10), std::string(10, ' '));
  EXPECT_EQ(s.Text(25, 2, 8), "[Select]");
}

TEST(Speed, OtherKeysLeaveTheAnswerShown) {
  Screen s(kOpen + kDone + "x5<F1>");
  // The 5 among the keys would pick a calculation in the sub-menu; here it only beeps and row 13
  // keeps its answer.
  EXPECT_EQ(s.Text(13, 13, 22), "ANSWER  RPM=     7,200");
}

}  // namespace
}  // namespace vlx
