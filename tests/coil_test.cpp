/*
 * Plays scripted keys into the two coil screens, items O and P of the electronics menu, and reads
 * back what they draw. A case builds its key script and hands it to a Screen, which has played it
 * by the time the checks run; rows and columns count from 1. The result tests compare the printed
 * numbers, the layout tests the echoed entries and the colour of chosen cells, and the last test
 * leaves a screen half-way. The formulas themselves are tested apart, without a screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "electronics/coil.h"
#include "headless_fixture.h"

namespace vlx {
namespace {

using testing::Screen;

// The item letter opens the screen from the menu, and the entries must follow in the order it
// asks: radius, length, turns for O; inductance, radius, length for P. An empty string just
// presses Enter.
std::string Keys(char item, const std::string& a, const std::string& b, const std::string& c) {
  return std::string(1, item) + a + "<Enter>" + b + "<Enter>" + c + "<Enter>";
}

TEST(CoilInductanceTopic, Results) {
  // Radius .5, length 1 and 20 turns give 0.25 * 400 / (9 * 0.5 + 10 * 1) = 100 / 14.5 = 6.897. An
  // empty entry counts as 0: without a length the divisor is 4.5 and the result 22.222, and
  // without radius and length it is 0 / 0, shown as undefined.
  const struct {
    std::string keys;
    const char* result;
  } cases[] = {
      {Keys('O', ".5", "1", "20"), "Inductance is      6.897 Microhenries"},
      {Keys('O', "1", "2", "50"), "Inductance is     86.207 Microhenries"},
      {Keys('O', ".5", "", "20"), "Inductance is     22.222 Microhenries"},
      {Keys('O', "4", "1", "300"), "Inductance is 31,304.348 Microhenries"},
      {Keys('O', "", "", "20"), "Inductance is undefined Microhenries"},
  };
  for (const auto& c : cases) {
    Screen s(c.keys);
    const std::string result = c.result;
    EXPECT_EQ(s.Text(10, 25, static_cast<int>(result.size())), result) << c.keys;
    EXPECT_EQ(s.Text(25, 20, 41), "Press [R] to re-calculate or [M] for menu") << c.keys;
  }
}

TEST(CoilTurnsTopic, Results) {
  // The same formula solved for turns: the root of 6.8966 * 14.5 is about 10, and divided by the
  // radius .5 it gives 20.0. An empty radius divides by zero and a negative inductance has no real
  // root, so both are undefined.
  const struct {
    std::string keys;
    const char* result;
  } cases[] = {
      {Keys('P', "6.8966", ".5", "1"), "Number of turns required is     20.0"},
      {Keys('P', "86.207", "1", "2"), "Number of turns required is     50.0"},
      {Keys('P', "6.8", "", "1"), "Number of turns required is undefined"},
      {Keys('P', "-1", ".5", "1"), "Number of turns required is undefined"},
  };
  for (const auto& c : cases) {
    Screen s(c.keys);
    const std::string result = c.result;
    // One column more than the result is read, so that nothing may follow it directly.
    EXPECT_EQ(s.Text(11, 25, static_cast<int>(result.size()) + 1), result + " ") << c.keys;
    EXPECT_EQ(s.Text(25, 20, 41), "Press [R] to re-calculate or [M] for menu") << c.keys;
  }
}

TEST(CoilInductanceTopic, LayoutAndColours) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  // Eight different numbers make each colour pair recognisable in the cells: here 1 on 2 is
  // ordinary text, 3 on 4 the result's number and the key letters, and 7 on 8 the ruled lines.
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  Screen s(Keys('O', ".5", "1", "20"), false, folder);
  EXPECT_EQ(s.Row(1), "                             CALCULATE INDUCTANCE" + std::string(31, ' '));
  EXPECT_EQ(s.Row(2), std::string(80, '='));
  // Entries stay on the screen as typed, .5 and not 0.5.
  EXPECT_EQ(s.Text(3, 25, 32), "Enter COIL RADIUS in inches: .5 ");
  EXPECT_EQ(s.Text(5, 25, 31), "Enter COIL LENGTH in inches: 1 ");
  EXPECT_EQ(s.Text(7, 25, 34), "Enter NUMBER OF TURNS of coil: 20 ");
  EXPECT_EQ(s.Row(8), std::string(80, '='));
  EXPECT_EQ(s.At(1, 30), (Cell{'C', 1, 2}));
  EXPECT_EQ(s.At(2, 1), (Cell{'=', 7, 8}));
  EXPECT_EQ(s.At(8, 80), (Cell{'=', 7, 8}));
  EXPECT_EQ(s.At(10, 25), (Cell{'I', 1, 2}));
  // The result starts in column 25 and its number ends in column 48, so this is the last digit of
  // 6.897; the unit in column 50 is back in the text colours.
  EXPECT_EQ(s.At(10, 48), (Cell{'7', 3, 4}));
  EXPECT_EQ(s.At(10, 50), (Cell{'M', 1, 2}));
  EXPECT_EQ(s.At(25, 27), (Cell{'R', 3, 4}));
}

TEST(CoilTurnsTopic, LayoutAndColours) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  Screen s(Keys('P', "6.8966", ".5", "1"), false, folder);
  EXPECT_EQ(s.Row(1),
            "CALCULATE REQUIRED NO. OF TURNS FOR A SINGLE LAYER COIL FOR A GIVEN INDUCTANCE  ");
  EXPECT_EQ(s.Row(2), std::string(80, '='));
  EXPECT_EQ(s.Text(4, 25, 41), "Enter inductance in microhenries: 6.8966 ");
  EXPECT_EQ(s.Text(6, 25, 32), "Enter coil radius in inches: .5 ");
  EXPECT_EQ(s.Text(8, 25, 31), "Enter coil length in inches: 1 ");
  EXPECT_EQ(s.Row(9), std::string(80, '='));
  EXPECT_EQ(s.At(9, 1), (Cell{'=', 7, 8}));
  EXPECT_EQ(s.At(11, 25), (Cell{'N', 1, 2}));
  // The last digit of 20.0: the line is 36 characters long and starts in column 25.
  EXPECT_EQ(s.At(11, 60), (Cell{'0', 3, 4}));
  EXPECT_EQ(s.At(25, 50), (Cell{'M', 3, 4}));
}

TEST(CoilScreens, EscDuringAnEntryReturnsToTheElectronicsMenu) {
  // Esc is tried both in the middle of a later entry and at the first question with nothing typed.
  for (const char* keys : {"O1<Enter>2<Esc>", "P<Esc>"}) {
    Screen s(keys);
    EXPECT_EQ(s.Text(1, 32, 16), "ELECTRONICS MENU") << keys;
  }
}

}  // namespace
}  // namespace vlx
