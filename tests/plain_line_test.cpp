/*
 * Feeds scripted keys to ReadPlainLine and compares the returned string, the echo on the screen
 * and the cursor afterwards. The parameterized cases cover editing keys; the single tests cover
 * the length limit and where the cursor ends up with and without ending the line.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "scripted_session.h"
#include "toolkit/asking.h"

namespace vlx {
namespace {

using testing::ScriptedSession;

struct ReadLineCase {
  const char* name;
  const char* keys;
  std::string result;
  // Blanks at the end prove that erased characters have left the screen too.
  std::string echo;  // what row 1 shows from the start column on
  friend void PrintTo(const ReadLineCase& c, std::ostream* os) { *os << c.name; }
};

class ReadPlainLineTest : public ::testing::TestWithParam<ReadLineCase> {};

TEST_P(ReadPlainLineTest, EditsAndEchoes) {
  const ReadLineCase c = GetParam();
  ScriptedSession run(c.keys);
  Console& console = run.s.console;
  // Hidden beforehand, so that the last check shows the cursor is hidden again or still when the
  // call returns.
  console.SetCursorVisible(false);
  console.MoveCursor(1, 5);
  EXPECT_EQ(ReadPlainLine(run.s, false), c.result);
  std::string shown;
  for (int column = 5; column < 5 + static_cast<int>(c.echo.size()); ++column) {
    shown += static_cast<char>(console.At(1, column).code);
  }
  EXPECT_EQ(shown, c.echo);
  EXPECT_FALSE(console.CursorVisible());
}

// F1 has no character and arrives as a NUL in the result. Those strings are built with an explicit
// length because a plain literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReadPlainLineTest,
    ::testing::Values(ReadLineCase{"Plain", "abc<Enter>", "abc", "abc "},
                      ReadLineCase{"Backspace", "ab<BS>c<Enter>", "ac", "ac  "},
                      ReadLineCase{"LeftArrowErases", "ab<Left><Enter>", "a", "a  "},
                      ReadLineCase{"BackspaceWhenEmpty", "<BS><BS>x<Enter>", "x", "x "},
                      ReadLineCase{"EscErasesAll", "abc<Esc>d<Enter>", "d", "d   "},
                      ReadLineCase{"KeyWithoutCharacter", "<F1>a<Enter>", std::string("\0a", 2),
                                   std::string("\0a", 2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadPlainLine, TakesAtMost255CharactersAndEndsTheLineWhenAsked) {
  // The last 45 of the 300 characters must be dropped while Enter still ends the line.
  ScriptedSession run(std::string(300, '7') + "<Enter>");
  run.s.console.MoveCursor(3, 1);
  EXPECT_EQ(ReadPlainLine(run.s, true), std::string(255, '7'));
  EXPECT_EQ(run.s.console.CursorRow(), 7);  // 255 characters fill rows 3 to 6
  EXPECT_EQ(run.s.console.CursorColumn(), 1);
}

TEST(ReadPlainLine, WithoutEndLineTheCursorStaysBehindTheText) {
  ScriptedSession run("s<Enter>");
  run.s.console.MoveCursor(1, 34);
  ReadPlainLine(run.s, false);
  EXPECT_EQ(run.s.console.CursorRow(), 1);
  EXPECT_EQ(run.s.console.CursorColumn(), 35);
}

}  // namespace
}  // namespace vlx
