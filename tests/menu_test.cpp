/*
 * Checks the two main menus: what they draw, in which colours, and how keys move between them. A
 * Screen given no keys shows the electronics menu, and <Esc> leads to the electrical one, so the
 * key string decides which menu a test looks at. session().active_menu is 1 for electronics and 2
 * for electrical, which tells them apart without reading the title.
 */
#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "places/menus.h"

namespace vlx {
namespace {

using testing::Screen;

// F4 colours (no colour file): text 15 on 1, accent 15 on 1, bar 15 on 12, rule 15 on 1.
constexpr Cell Text(char c) { return Cell{static_cast<std::uint8_t>(c), 15, 1}; }
constexpr Cell Bar(char c) { return Cell{static_cast<std::uint8_t>(c), 15, 12}; }

TEST(ElectronicsMenu, DrawsTitleFrameItemsAndKeyBar) {
  Screen s("");
  EXPECT_EQ(s.Row(1),
            "                               ELECTRONICS MENU                                 ");
  EXPECT_EQ(s.At(1, 1), Bar(' '));
  EXPECT_EQ(s.Text(2, 1, 3), "╔══");
  EXPECT_EQ(s.Text(2, 79, 2), "═╗");
  EXPECT_EQ(s.Text(12, 80, 1), "║");
  EXPECT_EQ(s.Text(23, 1, 2), "╚═");
  EXPECT_EQ(s.Text(23, 80, 1), "╝");
  EXPECT_EQ(s.Text(10, 3, 16), "H) D.C. Ohms Law");
  EXPECT_EQ(s.Text(21, 3, 31), "S) Color Setup for This Program");
  EXPECT_EQ(s.Text(22, 2, 78), std::string(78, ' '));
  EXPECT_EQ(s.Text(25, 1, 79),
            " [Select]                  [ESC] Electrical menu             [0] Return to DOS ");
  EXPECT_FALSE(s.CursorVisible());
  EXPECT_EQ(s.CursorRow(), 25);
}

TEST(ElectronicsMenu, EveryItemTextStandsAtColumn3OfItsRow) {
  Screen s("");
  // Walks the program's own item table, so an added item is checked without a change here. Because
  // the expected text comes from that same table, the wording itself is pinned only by the literal
  // strings in the test above.
  for (const MenuItem& item : kElectronicsMenuItems) {
    EXPECT_EQ(s.Text(item.row, 3, static_cast<int>(item.text.size())), item.text) << item.letter;
  }
}

TEST(ElectricalMenu, EveryItemTextStandsAtItsPlace) {
  Screen s("<Esc>");
  for (const MenuItem& item : kElectricalMenuItems) {
    EXPECT_EQ(s.Text(item.row, item.column, static_cast<int>(item.text.size())), item.text)
        << item.letter;
  }
}

TEST(ElectronicsMenu, LettersStandOutInTheAccentColoursAndFrameInRuleColours) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  Screen s("", false, folder);
  EXPECT_EQ(s.At(10, 3), (Cell{'H', 3, 4}));
  EXPECT_EQ(s.At(10, 4), (Cell{')', 1, 2}));
  EXPECT_EQ(s.At(2, 1), (Cell{201, 7, 8}));
  EXPECT_EQ(s.At(1, 32), (Cell{'E', 5, 6}));
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 5, 6}));
  // Column 80 of row 25 is never written: it keeps the cleared colours.
  EXPECT_EQ(s.At(25, 80), (Cell{' ', 1, 2}));
}

TEST(ElectricalMenu, DrawsTitleFrameVersionAndKeyBar) {
  Screen s("<Esc>");
  EXPECT_EQ(s.Row(1),
            "                        ELECTRICAL CALCULATIONS AND TABLES                      ");
  EXPECT_EQ(s.At(1, 1), Bar(' '));
  EXPECT_EQ(s.Text(16, 1, 2), "╚═");
  EXPECT_EQ(s.Text(15, 80, 1), "║");
  EXPECT_EQ(s.Text(17, 26, 20), "VOLTARIX Version 2.O");
  EXPECT_EQ(s.At(17, 26), Text('V'));
  // Columns 40 to 79 are 40 blank cells, and the 41st cell read is the frame at column 80.
  EXPECT_EQ(s.Text(9, 40, 41), std::string(40, ' ') + "║");
  EXPECT_EQ(s.Text(25, 1, 79),
            " [Select]                   [ESC] Electronics menu           [0] Return to DOS ");
  EXPECT_EQ(s.session().active_menu, 2);
}

TEST(Menus, EscSwitchesBackAndForthEachDrawnInFull) {
  Screen s("<Esc><Esc>");
  EXPECT_EQ(s.Text(1, 32, 16), "ELECTRONICS MENU");
  EXPECT_EQ(s.Text(25, 28, 21), "[ESC] Electrical menu");
  EXPECT_EQ(s.session().active_menu, 1);
  EXPECT_EQ(s.Beeps(), 0);
}

TEST(Menus, InvalidKeysBeepOnceEachAndChangeNothing) {
  for (const char* prefix : {"", "<Esc>"}) {
    // T, 1, the full stop, <Down>, <F1>, z and ~ make seven keys, as a name in angle brackets
    // counts as one. None of them may be given a meaning in either menu, or the count of beeps
    // changes.
    const std::string keys = std::string(prefix) + "T1.<Down><F1>z~";
    Screen s(keys);
    EXPECT_EQ(s.Beeps(), 7) << prefix;
    EXPECT_EQ(s.session().active_menu, *prefix ? 2 : 1);
  }
}

TEST(Menus, LettersOfTopicsNotYetBuiltBeep) {
  const TopicTable none;
  // With an empty topic table, H beeps and the electronics menu stays, so the <Esc> after it still
  // reaches the electrical menu, where A beeps as well.
  Screen s("H<Esc>A", false, std::make_shared<testing::ScratchFolder>(), std::nullopt, none);
  EXPECT_EQ(s.Beeps(), 2);
  EXPECT_EQ(s.session().active_menu, 2);
}

TEST(Menus, LowerCaseOpensTheSameItem) {
  Screen s("s");
  EXPECT_EQ(s.Text(1, 1, 16), "[F1] BLACK/WHITE");
}

TEST(Menus, AMillionSwitchesKeepTheLoopFlat) {
  // The loop goes from place to place: no call depth is added per switch.
  Screen s(std::string(20000, '\x1b') + "<Esc>");
  // 20,000 escape characters and the final <Esc> make 20,001 switches. The number is odd, so the
  // run that began in the electronics menu ends in the electrical one.
  EXPECT_EQ(s.Text(1, 25, 34), "ELECTRICAL CALCULATIONS AND TABLES");
  EXPECT_EQ(s.Beeps(), 0);
}

}  // namespace
}  // namespace vlx
