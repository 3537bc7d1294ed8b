#include <gtest/gtest.h>

#include <string>

#include "electrical/conduit_fill_table.h"
#include "headless_fixture.h"
#include "shortened_rules.h"

namespace vlx {
namespace {

using testing::Screen;

TEST(ConduitFillTableTopic, LinesFromColumn1) {
  const char* rows[] = {
      " 1/2      3/4        1        1-1/4     1-1/2        2       2-1/2         3",
      "------  --------  --------  ---------  --------  --------  ----------   -------",
      "14 (9)   14 (15)  14 (25)    14 (44)   14 (60)   14 (99)    14 (142)",
      "12 (7)   12 (12)  12 (19)    12 (35)   12 (47)   12 (78)    12 (111)   12 (171)",
      "10 (5)   10 (9)   10 (15)    10 (26)   10 (36)   10 (60)    10 (85)    10 (131)",
      " 8 (3)    8 (5)    8 (8)      8 (14)    8 (20)    8 (33)     8 (47)     8 (72)",
      " 6 (1)    6 (2)    6 (4)      6 (7)     6 (10)    6 (16)     6 (23)     6 (36)",
      " 4 (1)    4 (1)    4 (3)      4 (5)     4 (7)     4 (12)     4 (17)     4 (27)",
      " 3 (1)    3 (1)    3 (2)      3 (4)     3 (6)     3 (10)     3 (15)     3 (23)",
      " 2 (1)    2 (1)    2 (2)      2 (4)     2 (5)     2 (9)      2 (13)     2 (20)",
      "          1 (1)    1 (1)      1 (3)     1 (4)     1 (6)      1 (9)      1 (14)",
  };
  Screen s("<Esc>I");
  int row = 3;
  for (const std::string text : rows) {
    EXPECT_EQ(s.Text(row, 1, static_cast<int>(text.size())), text) << row;
    ++row;
  }
  // Text compares just the length of each literal, and the first size 14 line ends in column 68.
  // The empty 3 inch field after it needs its own check.
  EXPECT_EQ(s.Text(5, 69, 12), std::string(12, ' '));
  EXPECT_EQ(s.Text(15, 1, 12), "WIRE TYPE TW");
}

// The last table line ends in column 78, so two of the 80 rule characters fit on row 13 and the
// other 78 go to row 14.
TEST(ConduitFillTableTopic, RuleRunsOnFromTheLastLineAndWraps) {
  Screen s("<Esc>I");
  EXPECT_EQ(s.Row(2), std::string(80, '='));
  EXPECT_EQ(s.Text(13, 77, 4), "4)==");
  EXPECT_EQ(s.Row(14), std::string(78, '=') + "  ");
}

// With 79 characters in the rule, two still fit on row 13 and 77 are left for row 14. The line
// below must stay on row 15.
TEST(ConduitFillTableTopic, ShortenedRulesWrapOneCellSooner) {
  const testing::AfterShortenedRules run(Destination::ConduitFill, &ConduitFillTableTopic, "<Esc>I");
  const Screen& s = run.screen;
  EXPECT_EQ(s.Row(2), std::string(79, '=') + " ");
  EXPECT_EQ(s.Text(13, 77, 4), "4)==");
  EXPECT_EQ(s.Row(14), std::string(77, '=') + "   ");
  EXPECT_EQ(s.Text(15, 1, 12), "WIRE TYPE TW");
}

TEST(ConduitFillTableTopic, ColoursAndBars) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  // Distinct numbers show which pair is used where: 1 on 2 for figures and rule, 3 on 4 for row
  // 23, 5 on 6 for the bars.
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  Screen s("<Esc>I", false, folder);
  EXPECT_EQ(s.Row(1),
            "        MAXIMUM NUMBER OF CONDUCTORS ALLOWED IN 1/2 TO 3 INCH CONDUIT           ");
  EXPECT_EQ(s.At(1, 9), (Cell{'M', 5, 6}));
  EXPECT_EQ(s.At(14, 1), (Cell{'=', 1, 2}));
  EXPECT_EQ(s.At(6, 1), (Cell{'1', 1, 2}));
  EXPECT_EQ(s.At(23, 17), (Cell{'R', 3, 4}));
  EXPECT_EQ(s.Text(25, 1, 79),
            " [M] Electrical menu                                     [ESC] Electronic menu ");
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 5, 6}));
}

}  // namespace
}  // namespace vlx
