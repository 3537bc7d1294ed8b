/*
 * Opens the copper wire table from the electrical menu with H and compares its text, frame and
 * colours with values written out here. The first test reads the body row by row between the
 * frame's sides. The second uses a colour file of eight different numbers, so a cell shows which
 * colour pair its part of the screen was printed in.
 */
#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.h"

namespace vlx {
namespace {

using testing::Screen;

TEST(WireSizeTableTopic, BodyInsideTheFrame) {
  // Fifteen rows fill screen rows 3 to 17, between the frame's top on row 2 and its bottom on row
  // 18. The last two have no wire gauge on the left, as the MCM list is longer.
  const char* rows[] = {
      "    AWG             MAX.AMPS                MCM             MAX AMPS",
      "  -------         ------------            -------         ------------",
      "    14                 15                   250               255",
      "    12                 20                   300               285",
      "    10                 30                   350               310",
      "     8                 45                   400               335",
      "     6                 65                   500               380",
      "     2                115                   750               475",
      "     1                130                   800               490",
      "     0                150                   900               520",
      "    00                175                  1000               545",
      "   000                200                  1250               590",
      "  0000                230                  1500               625",
      "                                           1750               650",
      "                                           2000               665",
  };
  Screen s("<Esc>H");
  int row = 3;
  for (const std::string text : rows) {
    // Padding to 77 cells makes leftovers after the text fail. A row text must not be longer than
    // 77, or the unsigned subtraction wraps round.
    EXPECT_EQ(s.Text(row, 3, 77), text + std::string(77 - text.size(), ' ')) << row;
    ++row;
  }
}

TEST(WireSizeTableTopic, TitleFrameNotesAndColours) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  Screen s("<Esc>H", false, folder);
  EXPECT_EQ(s.Row(1),
            "  STANDARD COPPER WIRE SIZES (NON-MOTOR) NO MORE THAN 3 CONDUCTORS IN CONDUIT   ");
  EXPECT_EQ(s.At(1, 3), (Cell{'S', 5, 6}));
  // Codes 201, 187, 200 and 188 are the double-line corners of code page 437; 205 and 186 are the
  // horizontal and vertical sides.
  EXPECT_EQ(s.At(2, 1), (Cell{201, 7, 8}));
  EXPECT_EQ(s.At(2, 2), (Cell{205, 7, 8}));
  EXPECT_EQ(s.At(2, 80), (Cell{187, 7, 8}));
  EXPECT_EQ(s.At(10, 1), (Cell{186, 7, 8}));
  EXPECT_EQ(s.At(17, 80), (Cell{186, 7, 8}));
  EXPECT_EQ(s.At(18, 1), (Cell{200, 7, 8}));
  EXPECT_EQ(s.At(18, 80), (Cell{188, 7, 8}));
  EXPECT_EQ(s.At(5, 7), (Cell{'1', 3, 4}));
  // A blank cell is checked so that the body colours are known to fill the area and not just the
  // characters.
  EXPECT_EQ(s.At(16, 3), (Cell{' ', 3, 4}));
  EXPECT_EQ(s.Text(19, 1, 60), "              WIRE TYPES RH, RHW, RUH(14-2), THW, THWN, XHHW");
  // The W follows 14 blanks; the notes line is in plain text colours, unlike the table body.
  EXPECT_EQ(s.At(19, 15), (Cell{'W', 1, 2}));
  EXPECT_EQ(s.Text(23, 16, 48), " Ratings conform to National Electric Code 1971 ");
  EXPECT_EQ(s.At(23, 17), (Cell{'R', 3, 4}));
  EXPECT_EQ(s.Text(25, 1, 79),
            " [M] Electrical menu                                     [ESC] Electronic menu ");
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 5, 6}));
  EXPECT_FALSE(s.CursorVisible());
}

}  // namespace
}  // namespace vlx
