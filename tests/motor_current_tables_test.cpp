/*
 * Checks the two motor current tables, items R and S of the electrical menu, so the key strings
 * begin with <Esc> to get there from the electronics menu. For each table, one group of tests
 * reads text and colours at fixed cells, and another sends keys and looks at the title and beeps
 * that follow. The tables differ in how they are left: the single phase one accepts only M and
 * Esc, the three phase one closes on the first key.
 */
#include "electrical/motor_current_tables.h"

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

// The text at (row, column) as long as expected, then one cell more.
std::string ShownWithNext(const Screen& s, int row, int column, const std::string& expected) {
  // Callers append a blank to the expected text, so the extra cell proves that nothing follows it.
  // The text must be plain ASCII, because size() counts bytes while Text counts cells.
  return s.Text(row, column, static_cast<int>(expected.size()) + 1);
}

const std::string kElectronics = testing::kElectronicsTitle;
const std::string kElectrical = testing::kElectricalTitle;

TEST(SinglePhaseMotorTableTopic, HeadingFirstAndLastRowsAndFooter) {
  Screen s = InDistinctColours("<Esc>R");
  EXPECT_EQ(s.Row(1),
            "                 TYPICAL SINGLE PHASE FULL LOAD MOTOR CURRENTS                  ");
  EXPECT_EQ(s.At(1, 18), (Cell{'T', 5, 6}));
  // The 11 characters of " Horsepower" and 23 blanks put 115v at column 35, and 230v follows at
  // column 60. The figures in the first and last rows start at the same two columns, whatever
  // their length.
  EXPECT_EQ(s.Text(3, 1, 63), " Horsepower" + std::string(23, ' ') + "115v" +
                                   std::string(21, ' ') + "230v");
  EXPECT_EQ(s.At(3, 35), (Cell{'1', 1, 2}));
  const std::string first = "    1/6" + std::string(27, ' ') + "4.4" + std::string(22, ' ') + "2.2";
  EXPECT_EQ(ShownWithNext(s, 5, 1, first), first + " ");
  const std::string last = "    10" + std::string(28, ' ') + "100" + std::string(22, ' ') + "50";
  EXPECT_EQ(ShownWithNext(s, 16, 1, last), last + " ");
  EXPECT_EQ(s.At(16, 60), (Cell{'5', 1, 2}));
  for (int row : {2, 4, 17}) {
    EXPECT_EQ(s.At(row, 1), (Cell{196, 7, 8})) << row;
    EXPECT_EQ(s.At(row, 80), (Cell{196, 7, 8})) << row;
  }
  EXPECT_EQ(s.Row(18), std::string(80, ' '));
  EXPECT_EQ(s.Text(23, 16, 48), " Ratings conform to National Electric Code 1971 ");
  EXPECT_EQ(s.At(23, 16), (Cell{' ', 3, 4}));
  EXPECT_EQ(s.Text(25, 1, 79),
            " [M] Electrical menu                                    [ESC] Electronics menu ");
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 5, 6}));
  EXPECT_EQ(s.At(25, 80), (Cell{' ', 1, 2}));
}

struct KeyCase {
  std::string keys;
  std::string title;  // row 1 without its surrounding blanks
  long beeps;
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.keys; }
};

class SinglePhaseKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SinglePhaseKeyTest, OnlyMAndEscLeave) {
  Screen s("<Esc>R" + GetParam().keys);
  EXPECT_EQ(TitleText(s), GetParam().title);
  EXPECT_EQ(s.Beeps(), GetParam().beeps);
}

// In the fourth case x, R, 1, <F1> and <Enter> give five beeps and the table stays. R is refused
// here although it opened the table from the menu.
INSTANTIATE_TEST_SUITE_P(
    Keys, SinglePhaseKeyTest,
    ::testing::Values(KeyCase{"m", kElectrical, 0}, KeyCase{"M", kElectrical, 0},
                      KeyCase{"<Esc>", kElectronics, 0},
                      KeyCase{"xR1<F1><Enter>", "TYPICAL SINGLE PHASE FULL LOAD MOTOR CURRENTS", 5},
                      KeyCase{"x<Esc>", kElectronics, 1}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

TEST(ThreePhaseMotorTableTopic, BarsCoverOnlyTheirTextsAndRulesAre79Wide) {
  Screen s = InDistinctColours("<Esc>S");
  EXPECT_EQ(s.Text(1, 1, 77), "                     3 PHASE FULL LOAD MOTOR CURRENTS                        ");
  EXPECT_EQ(s.Text(25, 1, 77),
            " Press any key for menu                                                      ");
  // The bars are 77 cells wide, so column 77 is the last in bar colours and columns 78 to 80 keep
  // the text colours.
  for (int row : {1, 25}) {
    EXPECT_EQ(s.At(row, 77), (Cell{' ', 5, 6})) << row;
    for (int column = 78; column <= 80; ++column) {
      EXPECT_EQ(s.At(row, column), (Cell{' ', 1, 2})) << row << "," << column;
    }
  }
  for (int row : {3, 23}) {
    EXPECT_EQ(s.Text(row, 1, 80), std::string(79, '=') + " ") << row;
    EXPECT_EQ(s.At(row, 79), (Cell{'=', 7, 8})) << row;
    EXPECT_EQ(s.At(row, 80), (Cell{' ', 1, 2})) << row;
  }
}

TEST(ThreePhaseMotorTableTopic, HeadingFirstAndLastLinesAndFooter) {
  Screen s = InDistinctColours("<Esc>S");
  const std::string heading =
      " HP      115V      200V      230V       460V      575V      2300V       4160V";
  EXPECT_EQ(ShownWithNext(s, 2, 1, heading), heading + " ");
  EXPECT_EQ(s.At(2, 2), (Cell{'H', 1, 2}));
  const std::string first = " 1/2      4.0       2.3       2.0        1.0       0.8";
  EXPECT_EQ(ShownWithNext(s, 4, 1, first), first + " ");
  // The 200 HP row has no 115V figure. Blanks fill that place so that 550.0 still ends in column
  // 23, where the 200V heading ends; closing the gap would move the figures under the wrong
  // voltages.
  const std::string last =
      "200               550.0     480.0      240.0     192.0      49.0       27.0";
  EXPECT_EQ(ShownWithNext(s, 22, 1, last), last + " ");
  EXPECT_EQ(s.At(22, 1), (Cell{'2', 1, 2}));
  const std::string footer = "                 Table conforms to National Electric Code 1975";
  EXPECT_EQ(ShownWithNext(s, 24, 1, footer), footer + " ");
  EXPECT_EQ(s.At(24, 18), (Cell{'T', 3, 4}));
}

class ThreePhaseKeyTest : public ::testing::TestWithParam<std::string> {};

// The key that closes the table must not reach the menu as well. If it did, <Esc> would switch on
// to the electronics menu and <F1> would beep, so the title and the beep count together show that
// the key was used up.
TEST_P(ThreePhaseKeyTest, AnyKeyLeavesForTheElectricalMenu) {
  Screen s("<Esc>S" + GetParam());
  EXPECT_EQ(TitleText(s), kElectrical);
  EXPECT_EQ(s.Beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ThreePhaseKeyTest,
                         ::testing::Values("<Esc>", "x", "m", "<F1>", "<Enter>"),
    [](const auto& info) { return case_names::KeysName(info.param); });

}  // namespace
}  // namespace vlx
