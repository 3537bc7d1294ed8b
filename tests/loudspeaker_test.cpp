/*
 * Plays key scripts through the headless program and checks the loudspeaker circuit screen: its
 * text, cell colours, cursor, beeps and the menus it leaves for. A script opens the screen with M,
 * answers voltage, power and speaker count with Enter after each, then gives the marking as a
 * single key. Each case builds its own Screen and reads what it holds once the script has been
 * played.
 */
#include <gtest/gtest.h>

#include <string>

#include "electronics/loudspeaker.h"
#include "headless_fixture.h"
#include "repeated_text.h"

namespace vlx {
namespace {

using testing::Repeated;
using testing::Screen;

// The marking takes no <Enter>: one key settles it, and an <Enter> at that question is refused
// with a beep.
std::string Design(const std::string& volts, const std::string& watts,
                   const std::string& speakers, const std::string& marking) {
  return "M" + volts + "<Enter>" + watts + "<Enter>" + speakers + "<Enter>" + marking;
}

// 100 W over 10 speakers gives 10 W each, the result that later tests look for.
const std::string kWorkedExample = Design("70", "100", "10", "W");
const std::string kBlankRow(80, ' ');

bool ShowsElectronicsMenu(const Screen& s) { return s.Text(1, 32, 16) == "ELECTRONICS MENU"; }

TEST(LoudspeakerScreen, TapLineForEachMarking) {
  // The ohms are the voltage squared over the share: 60 W over 4 speakers is 15 W, and 625 / 15 =
  // 41.67 shows as 41.7. With .04 W the result 122,500.0 needs 9 places where the field has 8, so
  // the plain number appears after a % sign.
  const struct {
    std::string keys;
    const char* tap_line;
  } cases[] = {
      {Design("70", "100", "10", "W"), "common and tap closest to     10.0 Watts"},
      {Design("70", "100", "10", "z"), "common and tap closest to    490.0 Ohms"},
      {Design("25", "60", "4", "Z"), "common and tap closest to     41.7 Ohms"},
      {Design("70", "100", "2.5", "w"), "common and tap closest to     40.0 Watts"},
      {Design("70", "4", "1", "Z"), "common and tap closest to  1,225.0 Ohms"},
      {Design("70", "50", "1", "Z"), "common and tap closest to     98.0 Ohms"},
      {Design("70", ".04", "1", "Z"), "common and tap closest to %122500  Ohms"},
  };
  for (const auto& c : cases) {
    Screen s(c.keys);
    const std::string tap_line = c.tap_line;
    // One column more than the line is read, so leftover text right after the unit would fail.
    EXPECT_EQ(s.Text(14, 22, static_cast<int>(tap_line.size()) + 1), tap_line + " ") << c.keys;
    EXPECT_EQ(s.Beeps(), 0) << c.keys;
  }
}

TEST(LoudspeakerScreen, LayoutOfTheResult) {
  Screen s(kWorkedExample);
  EXPECT_EQ(s.Row(1),
            "                  DESIGN CONSTANT VOLTAGE LOUDSPEAKER CIRCUIT                   ");
  EXPECT_EQ(s.Text(3, 20, 46), "Enter amplifier output voltage (25 or 70): 70 ");
  EXPECT_EQ(s.Text(4, 20, 50), "Enter amplifier maximum output power (Watts): 100 ");
  EXPECT_EQ(s.Text(5, 20, 45), "Enter number of speakers to be connected: 10 ");
  for (int row : {7, 11, 16}) EXPECT_EQ(s.Row(row), Repeated("─", 80)) << row;
  EXPECT_EQ(s.Text(9, 12, 63), "Indicate transformer markings [W] Watts [Z] Impedance in ohms: ");
  EXPECT_EQ(s.Text(13, 22, 40), "Connect all primaries in parallel, using");
  EXPECT_EQ(s.Text(18, 15, 51), "You may increase the volume at a certain speaker by");
  EXPECT_EQ(s.Text(19, 15, 54), "increasing the wattage tap or decreasing the impedance");
  EXPECT_EQ(s.Text(20, 15, 20), "tap at that speaker.");
  EXPECT_EQ(s.Row(25),
            " [R] Re calculate           [M] Electronics menu          [ESC] Electrical menu ");
}

TEST(LoudspeakerScreen, BarsInBarColoursFirstRuleInRuleColoursOthersInText) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  Screen s(kWorkedExample, false, folder);
  // The file gives eight distinct numbers, so a colour pair identifies its slot: 1,2 text, 5,6
  // bars, 7,8 first rule. 196 is the code page 437 horizontal line, the cell value behind the ─
  // that Row returns.
  EXPECT_EQ(s.At(1, 1), (Cell{' ', 5, 6}));
  EXPECT_EQ(s.At(1, 19), (Cell{'D', 5, 6}));
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 5, 6}));
  EXPECT_EQ(s.At(7, 1), (Cell{196, 7, 8}));
  EXPECT_EQ(s.At(11, 80), (Cell{196, 1, 2}));
  EXPECT_EQ(s.At(16, 1), (Cell{196, 1, 2}));
  // The 8-place field starts at column 48, after 26 characters from column 22; 10.0 is
  // right-aligned in it, which puts its 1 at column 52.
  EXPECT_EQ(s.At(14, 52), (Cell{'1', 1, 2}));
}

TEST(LoudspeakerScreen, RefusedEntriesBeepAndAreBlankedBeforeTheSameQuestion) {
  const struct {
    std::string keys;
    int row;
    const char* prompt;
    int blank_from;  // first column blanked after the prompt's own place
  } cases[] = {
      {"M24<Enter>", 3, "Enter amplifier output voltage (25 or 70): ", 1},
      {"M26<Enter>", 3, "Enter amplifier output voltage (25 or 70): ", 1},
      {"M<Enter>", 3, "Enter amplifier output voltage (25 or 70): ", 1},
      {"M25<Enter>0<Enter>", 4, "Enter amplifier maximum output power (Watts): ", 20},
      {"M25<Enter><Enter>", 4, "Enter amplifier maximum output power (Watts): ", 20},
      {"M25<Enter>-5<Enter>", 4, "Enter amplifier maximum output power (Watts): ", 20},
      {"M25<Enter>9<Enter>.5<Enter>", 5, "Enter number of speakers to be connected: ", 20},
      {"M25<Enter>9<Enter><Enter>", 5, "Enter number of speakers to be connected: ", 20},
  };
  for (const auto& c : cases) {
    Screen s(c.keys);
    const std::string prompt = c.prompt;
    EXPECT_EQ(s.Beeps(), 1) << c.keys;
    // 19 blanks, the prompt and its 61 - size blanks make 80 columns, so no digit of the refused
    // entry may remain.
    EXPECT_EQ(s.Text(c.row, 1, 80),
              std::string(19, ' ') + prompt + std::string(61 - prompt.size(), ' '))
        << c.keys;
    EXPECT_EQ(s.CursorColumn(), 20 + static_cast<int>(prompt.size())) << c.keys;
    EXPECT_EQ(s.Row(c.row + 1), kBlankRow) << c.keys;
  }
}

TEST(LoudspeakerScreen, RefusedVoltageIsAskedAgainAndThenUsed) {
  Screen s("M24<Enter>70<Enter>100<Enter>10<Enter>Z");
  EXPECT_EQ(s.Beeps(), 1);
  EXPECT_EQ(s.Text(14, 22, 39), "common and tap closest to    490.0 Ohms");
}

TEST(LoudspeakerScreen, OtherMarkingKeysBeepUntilWOrZ) {
  // x, 5, <Enter> and <F1> are four refused keys with one beep each before W is taken.
  Screen s(Design("70", "100", "10", "x5<Enter><F1>W"));
  EXPECT_EQ(s.Beeps(), 4);
  EXPECT_EQ(s.Text(14, 22, 40), "common and tap closest to     10.0 Watts");
}

TEST(LoudspeakerScreen, EscLeavesForTheElectronicsMenu) {
  for (const char* keys : {"M7<Esc>", "M70<Enter>100<Enter>10<Enter><Esc>"}) {
    Screen s(keys);
    EXPECT_TRUE(ShowsElectronicsMenu(s)) << keys;
    EXPECT_EQ(s.Beeps(), 0) << keys;
  }
}

// Here <Esc> goes to the electrical menu, whereas during entry it goes to the electronics menu.
// The second blank after the voltage question shows that the earlier 70 is gone. A key without a
// meaning beeps and leaves the result standing.
TEST(LoudspeakerScreen, FinalKeys) {
  const struct {
    const char* key;
    int row;
    int column;
    const char* shown;
    long beeps;
  } cases[] = {
      {"R", 3, 20, "Enter amplifier output voltage (25 or 70):  ", 0},
      {"r", 3, 20, "Enter amplifier output voltage (25 or 70):  ", 0},
      {"M", 1, 32, "ELECTRONICS MENU", 0},
      {"m", 1, 32, "ELECTRONICS MENU", 0},
      {"<Esc>", 1, 25, "ELECTRICAL CALCULATIONS AND TABLES", 0},
      {"X", 14, 22, "common and tap closest to     10.0 Watts", 1},
  };
  for (const auto& c : cases) {
    Screen s(kWorkedExample + c.key);
    const std::string shown = c.shown;
    EXPECT_EQ(s.Text(c.row, c.column, static_cast<int>(shown.size())), shown) << c.key;
    EXPECT_EQ(s.Beeps(), c.beeps) << c.key;
  }
}

TEST(LoudspeakerScreen, AgainClearsTheEarlierResult) {
  Screen s(kWorkedExample + "R");
  // Row 3 is left out because it holds the voltage question again.
  for (int row = 4; row <= 24; ++row) EXPECT_EQ(s.Row(row), kBlankRow) << row;
}

}  // namespace
}  // namespace vlx
