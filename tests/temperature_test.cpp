/*
 * Runs the two temperature screens, one opened from the electronics menu and one from the
 * electrical menu, through the same parameterised tests. The screens share their layout and steps:
 * choose a direction, type the degrees, see the result, then start again or leave. What differs
 * between them, such as number masks, some colours, key bar wording and the menus that keys lead
 * to, is held in the case lists. A change to the common code therefore has to satisfy both sets of
 * values.
 */
#include "electronics/temperature.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "headless_fixture.h"
#include "topic_helpers.h"

namespace vlx {
namespace {

using testing::Screen;
using testing::TitleText;

constexpr const char* kTitle = "CONVERT DEGREES F><C";
constexpr const char* kElectronics = "G";      // keys that open the electronics screen
// Esc first crosses from the electronics menu to the electrical one, where A opens its screen.
constexpr const char* kElectrical = "<Esc>A";  // keys that open the electrical screen

// The first key is the direction and needs no Enter: "1212<Enter>" is choice 1 with 212, and
// "120000<Enter>" is choice 1 with 20000.
struct ConversionCase {
  const char* screen;
  const char* keys;   // choice, entry, Enter
  const char* shown;  // from row 11, column 20
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay beside its type. It
// makes a failing case print its keys instead of raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.screen << c.keys; }

class TemperatureConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(TemperatureConversionTest, ShowsTheResultThroughTheScreensMask) {
  const ConversionCase& c = GetParam();
  Screen s(std::string(c.screen) + c.keys);
  const std::string shown = c.shown;
  // One cell more than the expected text is read and must be blank, which catches leftover or
  // extra characters after the result.
  EXPECT_EQ(s.Text(11, 20, static_cast<int>(shown.size()) + 1), shown + " ");
  EXPECT_EQ(s.Beeps(), 0);
}

// An empty entry counts as 0, so "1<Enter>" gives -17.78. The last argument turns the keys into
// the test name; GoogleTest wants names unique within a list, so a new row needs keys of its own.
INSTANTIATE_TEST_SUITE_P(
    Electronics, TemperatureConversionTest,
    ::testing::Values(
        ConversionCase{kElectronics, "1212<Enter>", "Centigrade temperature=  100.00 degrees"},
        ConversionCase{kElectronics, "132<Enter>", "Centigrade temperature=    0.00 degrees"},
        ConversionCase{kElectronics, "1-40<Enter>", "Centigrade temperature=  -40.00 degrees"},
        ConversionCase{kElectronics, "1<Enter>", "Centigrade temperature=  -17.78 degrees"},
        ConversionCase{kElectronics, "2100<Enter>", "Temperature=  212.00 degrees Fahrenheit"},
        ConversionCase{kElectronics, "2-40<Enter>", "Temperature=  -40.00 degrees Fahrenheit"},
        ConversionCase{kElectronics, "237<Enter>", "Temperature=   98.60 degrees Fahrenheit"},
        ConversionCase{kElectronics, "21000<Enter>", "Temperature= 1832.00 degrees Fahrenheit"},
        // Four digits before the point fit, three when negative.
        ConversionCase{kElectronics, "120000<Enter>",
                       "Centigrade temperature= %11093.33333333333  degrees"},
        ConversionCase{kElectronics, "2-1000<Enter>", "Temperature= %-1768  degrees Fahrenheit"},
        ConversionCase{kElectronics, "2-500<Enter>", "Temperature= -868.00 degrees Fahrenheit"}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

// The electrical field is one place wider for the separator, so 1,832.00 fills its eight places
// exactly. Keys may repeat those of the list above because the prefix keeps the full names apart.
INSTANTIATE_TEST_SUITE_P(
    Electrical, TemperatureConversionTest,
    ::testing::Values(
        ConversionCase{kElectrical, "1212<Enter>", "Centigrade temperature=   100.00 degrees"},
        ConversionCase{kElectrical, "1-40<Enter>", "Centigrade temperature=   -40.00 degrees"},
        ConversionCase{kElectrical, "2-40<Enter>", "Temperature=   -40.00 degrees Fahrenheit"},
        ConversionCase{kElectrical, "21000<Enter>", "Temperature= 1,832.00 degrees Fahrenheit"},
        // The separator takes a place: -1,768.00 needs nine.
        ConversionCase{kElectrical, "2-500<Enter>", "Temperature=  -868.00 degrees Fahrenheit"},
        ConversionCase{kElectrical, "2-1000<Enter>", "Temperature= %-1768  degrees Fahrenheit"},
        ConversionCase{kElectrical, "120000<Enter>",
                       "Centigrade temperature= %11093.33333333333  degrees"}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

// Holds what differs in look between the two screens; values they share are written directly in
// the tests.
struct ScreenLook {
  const char* screen;
  Cell choice;       // row 3, column 30
  Cell result_rule;  // row 9, column 1
  const char* selection_bar;
  const char* result_bar;
};

void PrintTo(const ScreenLook& c, std::ostream* os) { *os << c.screen; }

class TemperatureLookTest : public ::testing::TestWithParam<ScreenLook> {};

// Looks at the stage before a direction is chosen, where the key bar offers 1 or 2 and the two
// ways out.
TEST_P(TemperatureLookTest, SelectionScreen) {
  const ScreenLook& c = GetParam();
  Screen s = testing::InDistinctColours(c.screen);
  EXPECT_EQ(s.Text(1, 30, 20), kTitle);
  EXPECT_EQ(s.At(1, 29), (Cell{' ', 5, 6}));
  // The end of the title row is a blank whose foreground equals its background, unlike the blank
  // next to the title.
  EXPECT_EQ(s.At(1, 80), (Cell{' ', 6, 6}));
  EXPECT_EQ(s.Text(3, 30, 17), "1) Convert F to C");
  EXPECT_EQ(s.Text(4, 30, 17), "2) Convert C to F");
  EXPECT_EQ(s.At(3, 30), c.choice);
  // Column 46 is the last cell of the second choice, 30 + 17 - 1, so the colour must hold to the
  // end of the line.
  EXPECT_EQ(s.At(4, 46).fg, c.choice.fg);
  // 196 is the single horizontal line of the PC character set, code page 437.
  EXPECT_EQ(s.At(5, 1), (Cell{196, 7, 8}));
  EXPECT_EQ(s.At(5, 80), (Cell{196, 7, 8}));
  EXPECT_EQ(s.Text(25, 1, 79), c.selection_bar);
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 5, 6}));
}

// Choosing a direction must wipe the bar, as its keys do not apply while degrees are typed. The
// cursor waits at 30 + 17 = 47, right after the prompt.
TEST_P(TemperatureLookTest, EntryClearsTheKeyBar) {
  Screen s = testing::InDistinctColours(std::string(GetParam().screen) + "1");
  EXPECT_EQ(s.Text(7, 30, 17), "Enter Degrees F: ");
  EXPECT_EQ(s.Text(25, 1, 79), std::string(79, ' '));
  EXPECT_EQ(s.At(25, 79), (Cell{' ', 6, 6}));
  EXPECT_EQ(s.CursorRow(), 7);
  EXPECT_EQ(s.CursorColumn(), 47);
  EXPECT_TRUE(s.CursorVisible());
}

// The typed degrees stay on row 7 above the result, the bar returns with the result keys, and the
// cursor is hidden because nothing more is typed.
TEST_P(TemperatureLookTest, ResultScreen) {
  const ScreenLook& c = GetParam();
  Screen s = testing::InDistinctColours(std::string(c.screen) + "2100<Enter>");
  EXPECT_EQ(s.Text(7, 30, 20), "Enter Degrees C: 100");
  EXPECT_EQ(s.At(9, 1), c.result_rule);
  EXPECT_EQ(s.At(9, 80), c.result_rule);
  EXPECT_EQ(s.At(11, 20), (Cell{'T', 1, 2}));
  EXPECT_EQ(s.Text(25, 1, 79), c.result_bar);
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 5, 6}));
  EXPECT_FALSE(s.CursorVisible());
}

// The bars are compared letter by letter, and their wording differs: "Re calculate" on one screen
// and "Re-calculate" on the other, with different spacing.
INSTANTIATE_TEST_SUITE_P(
    Screens, TemperatureLookTest,
    ::testing::Values(
        ScreenLook{
            kElectronics, Cell{'1', 1, 2}, Cell{196, 1, 2},
            " [Select 1 or 2]          [M] Electronic menu            [ESC] Electrical menu ",
            " [R] Re calculate          [M] Electronics menu          [ESC] Electrical menu "},
        ScreenLook{
            kElectrical, Cell{'1', 3, 4}, Cell{196, 7, 8},
            " [Select 1 or 2]           [M] Electrical menu           [ESC] Electronic menu ",
            " [R] Re-calculate           [M] Electrical menu          [ESC] Electronic menu "}),
    [](const auto& info) { return case_names::KeysName(info.param.screen); });

// The keys are a std::string because some cases join a result run with one further key.
struct KeyCase {
  std::string keys;
  const char* title;  // of the screen the keys lead to
  long beeps;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.keys; }

class TemperatureKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TemperatureKeyTest, LeadsWhereTheScreenSays) {
  Screen s(GetParam().keys);
  EXPECT_EQ(TitleText(s), GetParam().title);
  EXPECT_EQ(s.Beeps(), GetParam().beeps);
}

// The shortest run that ends on a result: choice 1 with an empty entry.
const std::string kElectronicsResult = std::string(kElectronics) + "1<Enter>";
const std::string kElectricalResult = std::string(kElectrical) + "1<Enter>";

// M returns to the menu the screen was opened from and Esc crosses to the other one, but Esc
// during entry goes back to the screen's own menu. R before there is a result is a wrong key, so
// r, 3 and Up give three beeps.
INSTANTIATE_TEST_SUITE_P(
    Electronics, TemperatureKeyTest,
    ::testing::Values(KeyCase{"Gm", testing::kElectronicsTitle, 0},
                      KeyCase{"G<Esc>", testing::kElectricalTitle, 0},
                      KeyCase{"Gr3<Up>", kTitle, 3},
                      KeyCase{kElectronicsResult + "M", testing::kElectronicsTitle, 0},
                      KeyCase{kElectronicsResult + "<Esc>", testing::kElectricalTitle, 0},
                      KeyCase{"G1<Esc>", testing::kElectronicsTitle, 0}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

// The mirror image of the list above: M and Esc swap their destinations, and Esc during entry
// again leads to the screen's own menu.
INSTANTIATE_TEST_SUITE_P(
    Electrical, TemperatureKeyTest,
    ::testing::Values(KeyCase{"<Esc>Am", testing::kElectricalTitle, 0},
                      KeyCase{"<Esc>A<Esc>", testing::kElectronicsTitle, 0},
                      KeyCase{"<Esc>Ar3<Up>", kTitle, 3},
                      KeyCase{kElectricalResult + "m", testing::kElectricalTitle, 0},
                      KeyCase{kElectricalResult + "<Esc>", testing::kElectronicsTitle, 0},
                      KeyCase{"<Esc>A2<Esc>", testing::kElectricalTitle, 0}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

// Even a digit is refused here: x, 5 and F1 beep once apiece and leave row 11 alone.
TEST(Temperature, OtherResultKeysBeepAndKeepTheResult) {
  for (const std::string& result : {kElectronicsResult, kElectricalResult}) {
    Screen s(result + "x5<F1>");
    EXPECT_EQ(s.Beeps(), 3) << result;
    EXPECT_EQ(s.Text(11, 20, 22), "Centigrade temperature") << result;
  }
}

// The expected bar comes from the screen's own definition, so a restart that switched to the other
// screen's bar would fail. Its literal wording is checked by the SelectionScreen test.
TEST(Temperature, RStartsTheSameScreenAgain) {
  struct Case {
    std::string result;
    std::string_view selection_bar;
  };
  for (const Case& c : {Case{kElectronicsResult, kElectronicsTemperatureScreen.selection_bar},
                        Case{kElectricalResult, kElectricalTemperatureScreen.selection_bar}}) {
    Screen s(c.result + "r");
    EXPECT_EQ(s.Text(3, 30, 17), "1) Convert F to C") << c.result;
    // Rows 7 and 11 held the old entry and result, which must not survive the restart.
    EXPECT_EQ(s.Text(7, 1, 80), std::string(80, ' ')) << c.result;
    EXPECT_EQ(s.Text(11, 1, 80), std::string(80, ' ')) << c.result;
    EXPECT_EQ(s.Text(25, 1, 79), c.selection_bar) << c.result;
  }
}

}  // namespace
}  // namespace vlx
