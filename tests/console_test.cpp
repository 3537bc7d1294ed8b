/*
 * Pins down how the text console moves its cursor, wraps, scrolls and handles control codes. Rows
 * and columns count from 1; rows 1 to 24 scroll, while row 25 stays put. A character in column 80
 * wraps at once above row 24, but on row 24 the wrap stays pending until more output comes, so a
 * full bottom line does not scroll too early. The tests place the cursor, write, and then compare
 * cells and cursor, often with marker text that shows how far the rows moved.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <string>
#include <ostream>


namespace vlx {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:

  // Takes a row counted from 1, while the array from Cells() starts at 0.
  std::string RowText(int row) {
    std::string text;
    for (const Cell& cell : console_.Cells()[row - 1]) text += static_cast<char>(cell.code);
    return text;
  }
  void ExpectCursor(int row, int column) {
    EXPECT_EQ(console_.CursorRow(), row);
    EXPECT_EQ(console_.CursorColumn(), column);
  }

  // Declared before console_, whose bell callback adds to it, so it is initialised first.
  int bells_ = 0;
  Console console_{[this] { ++bells_; }};
};

// The 80th character already moves the cursor to row 4, so EndLine then ends an empty line and row
// 4 stays blank.
TEST_F(ConsoleTest, FullRuleThenEndLineLeavesOneEmptyRow) {
  console_.MoveCursor(3, 1);
  console_.PutText(std::string(80, '\xC4'));
  ExpectCursor(4, 1);
  console_.EndLine();
  ExpectCursor(5, 1);
  EXPECT_EQ(RowText(3), std::string(80, '\xC4'));
  EXPECT_EQ(RowText(4), std::string(80, ' '));
}

TEST_F(ConsoleTest, CharacterInColumn80WrapsAtOnceAboveRow24) {
  console_.MoveCursor(5, 80);
  console_.PutText("\xBA");
  ExpectCursor(6, 1);
  EXPECT_EQ(console_.At(5, 80).code, 0xBA);
}

// The marker goes from row 2 to row 1, which proves a single scroll: EndLine uses up the pending
// wrap instead of adding a second line end.
TEST_F(ConsoleTest, FullLineOnRow24ThenEndLineScrollsOnce) {
  console_.MoveCursor(2, 1);
  console_.PutText("marker");
  console_.MoveCursor(24, 1);
  console_.PutText(std::string(80, 'x'));
  ExpectCursor(24, 80);  // the wrap is pending: nothing scrolled yet
  EXPECT_EQ(RowText(2).substr(0, 6), "marker");
  console_.EndLine();
  ExpectCursor(24, 1);
  EXPECT_EQ(RowText(1).substr(0, 6), "marker");
  EXPECT_EQ(RowText(23), std::string(80, 'x'));
  EXPECT_EQ(RowText(24), std::string(80, ' '));
}

// The a waits in column 80 of row 24. Writing b first scrolls, which lifts a to row 23, and b then
// lands in column 1.
TEST_F(ConsoleTest, PendingWrapOnRow24ScrollsBeforeTheNextCharacter) {
  console_.MoveCursor(24, 80);
  console_.PutText("ab");
  EXPECT_EQ(console_.At(23, 80).code, 'a');
  EXPECT_EQ(console_.At(24, 1).code, 'b');
  ExpectCursor(24, 2);
}

// If the pending wrap survived the move, writing q would scroll and "top" would be lost from row
// 1.
TEST_F(ConsoleTest, MoveCursorCancelsPendingWrap) {
  console_.MoveCursor(1, 1);
  console_.PutText("top");
  console_.MoveCursor(24, 80);
  console_.PutText("z");
  console_.MoveCursor(10, 10);
  console_.PutText("q");
  EXPECT_EQ(RowText(1).substr(0, 3), "top");
  EXPECT_EQ(console_.At(24, 80).code, 'z');
}

TEST_F(ConsoleTest, EndLineOnRow25ScrollsRows1To24AndKeepsRow25) {
  console_.MoveCursor(25, 1);
  console_.PutText("bar");
  console_.MoveCursor(24, 1);
  console_.PutText("last");
  console_.MoveCursor(25, 4);
  console_.EndLine();
  ExpectCursor(24, 1);
  EXPECT_EQ(RowText(23).substr(0, 4), "last");
  EXPECT_EQ(RowText(25).substr(0, 3), "bar");
}

struct TabCase {
  int start_column;
  int target;
  int end_row;
  int end_column;
  // Blanks written at the start of row 4 when the target is not to the right of the cursor; 0 when
  // row 3 is enough.
  int blanks_on_next_row;
  friend void PrintTo(const TabCase& c, std::ostream* os) {
    *os << "from " << c.start_column << " to " << c.target;
  }
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from ConsoleTest.
class TabToTest : public ConsoleTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabToTest, WritesBlanksOrEndsTheLineFirst) {
  const TabCase c = GetParam();
  // Both rows are filled with # so that written blanks can be told from untouched cells.
  for (int row = 3; row <= 4; ++row) {
    console_.MoveCursor(row, 1);
    console_.PutText(std::string(80, '#'));
  }
  console_.MoveCursor(3, c.start_column);
  console_.TabTo(c.target);
  ExpectCursor(c.end_row, c.end_column);
  EXPECT_EQ(RowText(4).substr(0, c.blanks_on_next_row), std::string(c.blanks_on_next_row, ' '));
  // The first # after the blanks proves that no more than the expected number was written.
  EXPECT_EQ(RowText(4)[c.blanks_on_next_row], '#');
}

// Starting on the target itself counts as past it: from 30 to 30 ends the line and writes 29
// blanks on row 4.
INSTANTIATE_TEST_SUITE_P(Columns, TabToTest,
                         ::testing::Values(TabCase{1, 30, 3, 30, 0}, TabCase{30, 30, 4, 30, 29},
                                           TabCase{40, 30, 4, 30, 29}, TabCase{29, 30, 3, 30, 0}),
    [](const auto& info) {
      return "From" + std::to_string(info.param.start_column) + "To" +
             std::to_string(info.param.target);
    });

TEST_F(ConsoleTest, TabToFromColumn1WritesTwentyNineBlanks) {
  console_.MoveCursor(3, 1);
  console_.PutText(std::string(80, '#'));
  console_.MoveCursor(3, 1);
  console_.TabTo(30);
  EXPECT_EQ(RowText(3).substr(0, 30), std::string(29, ' ') + "#");
}

struct ControlCase {
  const char* name;
  int row, column;
  char code;
  int end_row, end_column;
  friend void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }
};

class ControlCharacterTest : public ConsoleTest,
                             public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlCharacterTest, MovesTheCursor) {
  const ControlCase c = GetParam();
  console_.MoveCursor(c.row, c.column);
  console_.PutText(std::string(1, c.code));
  ExpectCursor(c.end_row, c.end_column);
}

// Tab stops lie 8 columns apart, 1, 9, 17 and so on up to 73; from 73 or later a tab goes to the
// next row. Codes 28 and 29 step right and left across row ends but stop at row 24, column 80 and
// at row 1, column 1. Codes 30 and 31 stop at rows 1 and 24.
INSTANTIATE_TEST_SUITE_P(
    Codes, ControlCharacterTest,
    ::testing::Values(ControlCase{"TabFrom1", 5, 1, 9, 5, 9}, ControlCase{"TabFrom9", 5, 9, 9, 5, 17},
                      ControlCase{"TabFrom70", 5, 70, 9, 5, 73},
                      ControlCase{"TabFrom73", 5, 73, 9, 6, 1},
                      ControlCase{"TabFrom79", 5, 79, 9, 6, 1},
                      ControlCase{"LineFeed", 5, 40, 10, 6, 1},
                      ControlCase{"Return", 5, 40, 13, 6, 1}, ControlCase{"Home", 5, 40, 11, 1, 1},
                      ControlCase{"RightWithinRow", 5, 40, 28, 5, 41},
                      ControlCase{"RightFrom80", 5, 80, 28, 6, 1},
                      ControlCase{"RightNotBelow24", 24, 80, 28, 24, 80},
                      ControlCase{"LeftWithinRow", 5, 40, 29, 5, 39},
                      ControlCase{"LeftFrom1", 5, 1, 29, 4, 80},
                      ControlCase{"LeftAtHome", 1, 1, 29, 1, 1}, ControlCase{"Up", 5, 40, 30, 4, 40},
                      ControlCase{"UpOnRow1", 1, 40, 30, 1, 40},
                      ControlCase{"Down", 5, 40, 31, 6, 40},
                      ControlCase{"DownOnRow24", 24, 40, 31, 24, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// The bell takes up no cell, so column 4 stays blank. Form feed fills the screen, row 25 included,
// with blanks in the current colours.
TEST_F(ConsoleTest, BellBeepsAndFormFeedClears) {
  console_.PutText("abc\x07");
  EXPECT_EQ(bells_, 1);
  EXPECT_EQ(console_.At(1, 4).code, ' ');
  console_.SetColors(14, 4);
  console_.MoveCursor(7, 7);
  console_.PutText("\x0C");
  ExpectCursor(1, 1);
  EXPECT_EQ(console_.At(1, 1), (Cell{32, 14, 4}));
  EXPECT_EQ(console_.At(25, 80), (Cell{32, 14, 4}));
}

TEST_F(ConsoleTest, GlyphsTakeTheCurrentColoursAndKeepThemAfterAChange) {
  console_.SetColors(31, 12);
  console_.PutText("\x01");  // code 1 is a glyph, not a control character
  console_.SetColors(2, 3);
  EXPECT_EQ(console_.At(1, 1), (Cell{1, 31, 12}));
  // A cell not yet written keeps the starting colours 7 on 0, whatever SetColors was given since.
  EXPECT_EQ(console_.At(1, 2), (Cell{32, 7, 0}));
}

TEST_F(ConsoleTest, RecordedPlacesAreBlankedWhereScrollingMovedThem) {
  DrawnPlaces places;
  console_.RecordDrawnPlaces(&places);
  console_.MoveCursor(1, 5);
  console_.PutText("a");  // scrolls off the top below
  console_.MoveCursor(24, 79);
  console_.PutText("bc\td");  // c fills column 80; the tab scrolls and blanks row 24 to 8
  console_.MoveCursor(25, 3);
  console_.PutText("e");  // row 25 never scrolls
  console_.RecordDrawnPlaces(nullptr);
  console_.MoveCursor(10, 1);
  console_.PutText("f");  // drawn after the recording stopped
  // The letters a, b, c, d and e make 5 and the tab's blanks 8. The a still counts although it has
  // scrolled away.
  EXPECT_EQ(places.size(), 13u);

  console_.MoveCursor(24, 1);
  // This scroll comes after the recording has stopped, yet the blanks must follow it: b and c are
  // now on row 22 and d on row 23, while e is still on row 25. The f and the cell right of d must
  // stay untouched.
  console_.EndLine();  // a second scroll
  console_.SetColors(4, 5);
  console_.BlankPlaces(places);
  EXPECT_EQ(console_.At(22, 79), (Cell{' ', 4, 5}));
  EXPECT_EQ(console_.At(22, 80), (Cell{' ', 4, 5}));
  EXPECT_EQ(console_.At(23, 9), (Cell{' ', 4, 5}));
  EXPECT_EQ(console_.At(25, 3), (Cell{' ', 4, 5}));
  EXPECT_EQ(console_.At(9, 1).code, 'f');
  EXPECT_EQ(console_.At(23, 10), (Cell{' ', 7, 0}));
  ExpectCursor(24, 1);
}

// With a wrap pending the cursor still stands on the z, so TakeBack blanks that cell without
// moving. After a wrap that has happened it must go back from row 7, column 1 to row 6, column 80.
TEST_F(ConsoleTest, TakeBackStepsOntoAPendingWrapAndOverTheRowStart) {
  console_.MoveCursor(24, 80);
  console_.PutText("z");  // the wrap is pending on the cell just written
  console_.TakeBack();
  EXPECT_EQ(console_.At(24, 80).code, ' ');
  ExpectCursor(24, 80);
  console_.MoveCursor(6, 80);
  console_.PutText("y");  // wraps at once to row 7, column 1
  console_.TakeBack();
  EXPECT_EQ(console_.At(6, 80).code, ' ');
  ExpectCursor(6, 80);
}

// A console built without a callback has to accept the bell code silently, and the cursor stays
// right after the a.
TEST(ConsoleWithoutBell, BellCodeWritesNothing) {
  Console console;
  console.PutText("a\x07");
  EXPECT_EQ(console.At(1, 2).code, ' ');
  EXPECT_EQ(console.CursorColumn(), 2);
}

// The bar colours come from the caller and pass into the frame unchanged. Frame cells count from
// 0, so the x at row 1, column 1 is cells[0][0].
TEST(ConsoleSnapshot, CarriesTheBarColoursGiven) {
  Console console;
  console.PutText("x");
  const Frame frame = console.Snapshot({15, 12});
  EXPECT_EQ(frame.bars, (BarColors{15, 12}));
  EXPECT_EQ(frame.cells[0][0].code, 'x');
  EXPECT_FALSE(frame.graphics);
}

}  // namespace
}  // namespace vlx
