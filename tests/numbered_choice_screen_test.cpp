// The framed first screens of the shunt (D) and multiplier (E) topics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "topic_screen_checks.h"

namespace vlx {
namespace {

using testing::Columns;
using testing::Screen;

// One topic's first screen and where its parts must appear. Rows and columns count from 1, and the
// frame's edges are inclusive. The rows inside the frame hold one choice each, so bottom - top - 1
// must equal the number of choices, 6 - 2 - 1 = 3 for D; with fewer, the colour test would index
// past the end of the list.
struct FirstScreen {
  const char* menu_key;
  int title_column;
  std::string title;
  int top, left, bottom, right;
  int choice_column;
  std::vector<std::string> choices;
  std::string bar;
  std::string not_offered;  // keys that choose nothing
};

const FirstScreen kFirstScreens[] = {
    {"D",
     1,
     "                           AMMETER SHUNT CALCULATIONS                           ",
     2,
     24,
     6,
     56,
     26,
     {"1) Ammeter to be shunted", "2) Milliammeter to be shunted", "3) Microammeter to be shunted"},
     " [Select 1-3]             [M] Electronics menu           [ESC] Electrical menu ",
     "409xa<F1><Enter><Up>"},
    {"E",
     21,
     "CALCULATE VOLTMETER MULTIPLIER RESISTOR",
     2,
     25,
     5,
     55,
     27,
     {"1) Milliammeter to be used", "2) Microammeter to be used"},
     " [Select 1-2]            [M] Electronics menu            [ESC] Electrical menu ",
     "30x<F1><Enter><Up>"},
};

// Compares the text of the title and the bottom bar, not their colours, and ignores the rows
// between them.
bool ShowsFirstScreen(const Screen& s, const FirstScreen& screen) {
  return s.Text(1, screen.title_column, Columns(screen.title)) == screen.title &&
         s.Text(25, 1, 79) == screen.bar;
}

TEST(ChoiceScreen, TitleFrameChoicesAndBarInTheirSlotColours) {
  // Colour slots 1..8 are TextFg, TextBg, AccentFg, AccentBg, BarFg, BarBg, RuleFg, RuleBg.
  for (const FirstScreen& screen : kFirstScreens) {
    SCOPED_TRACE(screen.menu_key);
    Screen s(screen.menu_key, false, testing::DistinctColours());
    // Row 1 is painted in BarBg first; the title covers it in BarFg.
    const Cell column_1 = screen.title_column == 1 ? Cell{' ', 5, 6} : Cell{' ', 6, 6};
    EXPECT_EQ(s.At(1, 1), column_1);
    EXPECT_TRUE(ShowsFirstScreen(s, screen));
    // For E the title starts at column 21 and is 39 columns long, so it ends at 59; its last
    // character must still have the title's colours.
    const int title_end = screen.title_column + Columns(screen.title) - 1;
    EXPECT_EQ(s.At(1, title_end), (Cell{static_cast<std::uint8_t>(screen.title.back()), 5, 6}));

    // Both edges belong to the width: 56 - 24 + 1 = 33 columns for D, made of two corners and 31
    // line characters.
    const int width = screen.right - screen.left + 1;
    const std::string line = [&] {
      std::string text;
      for (int i = 0; i < width - 2; ++i) text += "═";
      return text;
    }();
    EXPECT_EQ(s.Text(screen.top, screen.left, width), "╔" + line + "╗");
    EXPECT_EQ(s.Text(screen.bottom, screen.left, width), "╚" + line + "╝");
    // Cells hold single-byte character codes while Text gives UTF-8, so the corners and sides
    // drawn above appear here as 201, 188 and 186.
    EXPECT_EQ(s.At(screen.top, screen.left), (Cell{201, 7, 8}));
    EXPECT_EQ(s.At(screen.bottom, screen.right), (Cell{188, 7, 8}));
    for (int row = screen.top + 1; row < screen.bottom; ++row) {
      EXPECT_EQ(s.At(row, screen.left), (Cell{186, 7, 8})) << row;
      EXPECT_EQ(s.At(row, screen.right), (Cell{186, 7, 8})) << row;
      EXPECT_EQ(s.At(row, screen.left + 1), (Cell{' ', 1, 2})) << row;
      const std::string& choice = screen.choices[row - screen.top - 1];
      EXPECT_EQ(s.Text(row, screen.choice_column, Columns(choice)), choice);
      EXPECT_EQ(s.At(row, screen.choice_column),
                (Cell{static_cast<std::uint8_t>(choice[0]), 3, 4}));
    }
    EXPECT_EQ(s.At(25, 2), (Cell{'[', 5, 6}));
    // The bar is 79 columns wide; the last cell of the row keeps the text colours.
    EXPECT_EQ(s.At(25, 80), (Cell{' ', 1, 2}));
    EXPECT_FALSE(s.CursorVisible());
  }
}

TEST(ChoiceScreen, KeysThatChooseNothingAreIgnoredWithoutABeep) {
  for (const FirstScreen& screen : kFirstScreens) {
    // The menu key opens the screen, then come the keys it does not offer, among them the first
    // digit past its last choice: 4 for D and 3 for E.
    Screen s(screen.menu_key + screen.not_offered);
    EXPECT_TRUE(ShowsFirstScreen(s, screen)) << screen.menu_key;
    // ShowsFirstScreen would miss anything drawn below the frame, so two rows there must still be
    // blank.
    EXPECT_EQ(s.Text(10, 1, 80), std::string(80, ' ')) << screen.menu_key;
    EXPECT_EQ(s.Text(11, 1, 80), std::string(80, ' ')) << screen.menu_key;
    EXPECT_EQ(s.Beeps(), 0) << screen.menu_key;
  }
}

TEST(ChoiceScreen, MLeavesForTheElectronicsMenuAndEscForTheElectricalMenu) {
  for (const FirstScreen& screen : kFirstScreens) {
    for (const char* key : {"M", "m"}) {
      // The ignored keys come first, so this also shows that the screen goes on waiting for a
      // valid key after them.
      Screen s(screen.menu_key + screen.not_offered + key);
      EXPECT_TRUE(testing::ShowsElectronicsMenu(s)) << screen.menu_key << key;
    }
    Screen esc(screen.menu_key + screen.not_offered + "<Esc>");
    EXPECT_TRUE(testing::ShowsElectricalMenu(esc)) << screen.menu_key;
    EXPECT_EQ(esc.Beeps(), 0) << screen.menu_key;
  }
}

}  // namespace
}  // namespace vlx
