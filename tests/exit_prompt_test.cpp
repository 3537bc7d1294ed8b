/*
 * Types answers at the two exit prompts in headless runs and checks which ones end the program and
 * which bring the menu back. The electronics prompt, reached with 0, takes the entered line whole;
 * the electrical one, reached with Esc and then 0, skips leading blanks and cuts the answer at a
 * comma. Both suites share a case type but need separate tables, since one answer can count
 * differently: "s,x" ends the run only at the electrical prompt. The other tests cover prompt
 * text, cursor, last screen and the answer parser.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "case_names.h"
#include "headless_fixture.h"
#include "places/exit_prompts.h"

namespace vlx {
namespace {

using testing::Screen;

struct AnswerCase {
  const char* typed;
  bool ends;
  friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.typed; }
};

class ElectronicsExitTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ElectronicsExitTest, OnlyTheWholeLineSEnds) {
  const AnswerCase c = GetParam();
  Screen s(std::string("0") + c.typed + "<Enter>");
  EXPECT_EQ(s.run->Ended(), c.ends) << c.typed;
  if (!c.ends) {
    EXPECT_EQ(s.Text(1, 32, 16), "ELECTRONICS MENU");
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ElectronicsExitTest,
                         ::testing::Values(AnswerCase{"S", true}, AnswerCase{"s", true},
                                           AnswerCase{"C", false}, AnswerCase{"x", false},
                                           AnswerCase{"", false}, AnswerCase{" s", false},
                                           AnswerCase{"s,x", false}, AnswerCase{"SS", false}),
    [](const auto& info) { return case_names::KeysName(info.param.typed); });

class ElectricalExitTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ElectricalExitTest, TheAnswerIsCutAtTheCommaAndBlanksAreSkipped) {
  const AnswerCase c = GetParam();
  Screen s(std::string("<Esc>0") + c.typed + "<Enter>");
  EXPECT_EQ(s.run->Ended(), c.ends) << c.typed;
  if (!c.ends) {
    EXPECT_EQ(s.Text(1, 25, 34), "ELECTRICAL CALCULATIONS AND TABLES");
  }
}

// Only leading blanks are dropped, so "s " stays in the menu while " s" ends the run; an opening
// quote needs no closing one.
INSTANTIATE_TEST_SUITE_P(Answers, ElectricalExitTest,
                         ::testing::Values(AnswerCase{"S", true}, AnswerCase{"s", true},
                                           AnswerCase{" s", true}, AnswerCase{"<Tab>S", true},
                                           AnswerCase{"s,x", true}, AnswerCase{"\"s\"", true},
                                           AnswerCase{"\"s", true}, AnswerCase{"M", false},
                                           AnswerCase{"", false}, AnswerCase{"s ", false},
                                           AnswerCase{"x,s", false}),
    [](const auto& info) { return case_names::KeysName(info.param.typed); });

TEST(ExitPrompt, ElectronicsPromptAndCursor) {
  Screen s("0ab");
  EXPECT_EQ(s.Text(1, 1, 33), "Enter [S] for DOS or [C] menu: ab");
  EXPECT_TRUE(s.CursorVisible());
  // The prompt with its blank fills 31 columns and ab two more, so the cursor waits at 34.
  EXPECT_EQ(s.CursorColumn(), 34);
}

TEST(ExitPrompt, ElectricalPromptLeavesTheCursorOnRow1AfterEnter) {
  Screen s("<Esc>0");
  EXPECT_EQ(s.Text(1, 1, 34), "Enter [S] for System or [M] Menu  ");
  EXPECT_EQ(s.CursorColumn(), 34);
}

TEST(ExitPrompt, TheLastScreenIsEmptyLightGreyOnBlack) {
  Screen s("0S<Enter>");
  ASSERT_TRUE(s.run->Ended());
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.Row(row), std::string(80, ' '));
  // Row compares characters only; the two opposite corners stand in for the colours.
  EXPECT_EQ(s.At(1, 1), (Cell{' ', 7, 0}));
  EXPECT_EQ(s.At(25, 80), (Cell{' ', 7, 0}));
}

TEST(InputAnswer, ReadsLikeAnInputStatement) {
  EXPECT_EQ(InputAnswer("  \tabc , d"), "abc ");
  // Inside quotes the comma is kept, and the c after the closing quote is dropped.
  EXPECT_EQ(InputAnswer("\"a,b\"c"), "a,b");
  EXPECT_EQ(InputAnswer("   "), "");
}

}  // namespace
}  // namespace vlx
