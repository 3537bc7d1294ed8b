/*
 * Opens the resistor colour chart with K and checks its wording, its column positions, its colours
 * and the keys that leave it. The chart takes no entries, so a test reads the screen straight
 * after opening it or after a few more keys. Rows are compared whole where the text is fixed, and
 * by column where thirteen lines share one layout.
 */
#include "electronics/resistor_color_code.h"

#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "topic_helpers.h"

namespace vlx {
namespace {

using testing::Screen;
using testing::TitleText;

// Screen row of the Black line; the thirteen lines of the chart run from here to row 19.
constexpr int kFirstColourRow = 7;

TEST(ResistorColorCode, RowsOfTheChart) {
  Screen s("K");
  EXPECT_EQ(s.Row(1),
            "                              RESISTOR COLOR CODES                              ");
  EXPECT_EQ(s.Row(2), std::string(80, ' '));
  EXPECT_EQ(s.Row(4),
            " COLOR          DIGIT     MULTIPLIER     CARBON TOL.%     FILM TOL.%            ");
  EXPECT_EQ(s.Row(6), std::string(80, ' '));
  EXPECT_EQ(s.Row(7),
            "Black            0         1               20              0" + std::string(20, ' '));
  EXPECT_EQ(s.Text(12, 1, 60), "Green            5         100,000          5(Alt.)       .5");
  EXPECT_EQ(s.Text(19, 1, 60), "No Color         -         -               20              -");
  for (int row = 21; row <= 24; ++row) EXPECT_EQ(s.Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(s.Text(25, 1, 79),
            " [M] Electronics menu                                    [ESC] Electrical menu ");
}

TEST(ResistorColorCode, RulesAndChartInTheTextColours) {
  Screen s = testing::InDistinctColours("K");
  for (int row : {3, 5, 20}) {
    for (int column : {1, 80}) EXPECT_EQ(s.At(row, column), (Cell{196, 1, 2})) << row;
  }
  EXPECT_EQ(s.At(4, 2), (Cell{'C', 1, 2}));
  EXPECT_EQ(s.At(kFirstColourRow, 1), (Cell{'B', 1, 2}));
  EXPECT_EQ(s.At(1, 31), (Cell{'R', 5, 6}));
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 5, 6}));
}

TEST(ResistorColorCode, EveryColourLineKeepsTheColumns) {
  Screen s("K");
  // Indexed by chart line: the first ten lines carry the digits 0 to 9 and the last three a dash.
  const std::string digits = "0123456789---";
  for (int i = 0; i < 13; ++i) {
    const int row = kFirstColourRow + i;
    const std::string line = s.Row(row);
    EXPECT_NE(line[0], ' ') << row;  // colour name from column 1
    // String positions count from 0 and screen columns from 1, so positions 16 and 17 are columns
    // 17 and 18. The blank before the digit is checked as well.
    EXPECT_EQ(line.substr(16, 2), std::string(" ") + digits[i]) << row;  // digit at 18
    EXPECT_EQ(line[26], ' ') << row;  // multiplier from column 28
    EXPECT_NE(line[27], ' ') << row;
    EXPECT_EQ(line[42], ' ') << row;  // carbon tolerance from column 44 or 45
    // Both columns are read together because a one-digit tolerance may start one column further
    // right than a two-digit one.
    EXPECT_NE(line.substr(43, 2), "  ") << row;
    EXPECT_NE(line[59], ' ') << row;  // film tolerance ends at 60
    EXPECT_EQ(line.substr(60), std::string(20, ' ')) << row;
  }
}

TEST(ResistorColorCode, OnlyMAndEscLeave) {
  struct Case {
    const char* keys;
    const char* title;
  };
  // In the last case a run of other keys must leave the chart in place and stay silent.
  for (const Case& c :
       {Case{"Km", testing::kElectronicsTitle}, Case{"KM", testing::kElectronicsTitle},
        Case{"K<Esc>", testing::kElectricalTitle},
        Case{"KRx<F1><Enter>0", "RESISTOR COLOR CODES"}}) {
    Screen s(c.keys);
    EXPECT_EQ(TitleText(s), c.title) << c.keys;
    EXPECT_EQ(s.Beeps(), 0) << c.keys;
  }
}

}  // namespace
}  // namespace vlx
