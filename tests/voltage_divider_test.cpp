/*
 * Runs the voltage divider screen from key scripts and checks what it leaves on the display.
 * Divider builds a script that opens the screen with Q and answers its three prompts; a Screen
 * plays it and is then read by row and column, both counted from 1. The tests cover the results
 * written into the schematic, the drawing with its prompts, and the colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "electronics/voltage_divider.h"
#include "headless_fixture.h"
#include "repeated_text.h"

namespace vlx {
namespace {

using testing::Repeated;
using testing::Screen;

std::string Divider(const std::string& e, const std::string& e1, const std::string& i1) {
  // An empty argument leaves a bare Enter, which the screen takes as 0.
  return "Q" + e + "<Enter>" + e1 + "<Enter>" + i1 + "<Enter>";
}

TEST(DividerScreen, ValuesWrittenIntoTheSchematic) {
  const struct {
    // Owns its text, because Divider returns a temporary that a const char* would outlive.
    std::string keys;
    const char* e;
    const char* e1;
    const char* r1;
    const char* r2;
  } cases[] = {
      {Divider("12", "5", ".1"), "    12.0 VOLTS", "     5.0 VOLTS", "         63.64 OHMS",
       "        500.00 OHMS"},
      {Divider("300", "150", ".02"), "   300.0 VOLTS", "   150.0 VOLTS", "      6,818.18 OHMS",
       "     75,000.00 OHMS"},
      {Divider("5", "12", ".1"), "     5.0 VOLTS", "    12.0 VOLTS", "        -63.64 OHMS",
       "      1,200.00 OHMS"},
      {Divider("12", "5", ""), "    12.0 VOLTS", "     5.0 VOLTS", "undefined OHMS",
       "undefined OHMS"},
      {Divider("", "", ""), "     0.0 VOLTS", "     0.0 VOLTS", "undefined OHMS",
       "undefined OHMS"},
  };
  for (const auto& c : cases) {
    Screen s(c.keys);
    EXPECT_EQ(s.Text(3, 56, 14), c.e) << c.keys;
    EXPECT_EQ(s.Text(8, 56, 14), c.e1) << c.keys;
    const std::string r1 = c.r1, r2 = c.r2;
    EXPECT_EQ(s.Text(5, 21, static_cast<int>(r1.size())), r1) << c.keys;
    EXPECT_EQ(s.Text(10, 21, static_cast<int>(r2.size())), r2) << c.keys;
    EXPECT_EQ(s.Text(25, 20, 41), "Press [R] to re-calculate or [M] for menu") << c.keys;
  }
}

TEST(DividerScreen, SchematicAndPrompts) {
  Screen s("Q");
  const std::string line19 = Repeated("─", 19), line15 = Repeated("─", 15);
  const std::string blanks40(40, ' ');
  EXPECT_EQ(s.Row(1), std::string(80, ' '));
  // Widths are in columns, not bytes: 17 + 4 + 19 + 1 + 15 + 10 = 66, which puts the junction in
  // column 41.
  EXPECT_EQ(s.Text(2, 1, 66),
            std::string(17, ' ') + "P/S " + line19 + "┬" + line15 + " E  Output");
  EXPECT_EQ(s.Text(3, 1, 41), blanks40 + "│");
  EXPECT_EQ(s.Text(4, 38, 4), "R1 █");
  EXPECT_EQ(s.Text(5, 41, 1), "█");
  EXPECT_EQ(s.Text(6, 1, 51), blanks40 + "│        I1");
  EXPECT_EQ(s.Text(7, 1, 66), blanks40 + "├" + line15 + " E1 Output");
  EXPECT_EQ(s.Text(8, 1, 41), blanks40 + "│");
  EXPECT_EQ(s.Text(9, 38, 4), "R2 █");
  EXPECT_EQ(s.Text(10, 41, 28), "█ I2 Assumed to be 10% of I1");
  EXPECT_EQ(s.Text(11, 1, 41), blanks40 + "│");
  EXPECT_EQ(s.Text(12, 1, 73),
            std::string(17, ' ') + "P/S " + line19 + "┴" + line15 + " Ground or Common");
  EXPECT_EQ(s.Text(14, 25, 25), "Enter voltage output E:  ");
  EXPECT_EQ(s.CursorRow(), 14);
  EXPECT_EQ(s.CursorColumn(), 50);
  Screen all(Divider("12", "5", ".1"));
  EXPECT_EQ(all.Text(16, 25, 27), "Enter voltage output E1: 5 ");
  EXPECT_EQ(all.Text(18, 25, 37), "Enter current draw at I1 in amps: .1 ");
}

TEST(DividerScreen, ResistorBodiesInAccentColours) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  Screen s(Divider("12", "5", ".1"), false, folder);
  // Cells hold code page 437 codes: 219 is the full block and 194 the junction that Text gives as
  // UTF-8.
  for (int row : {4, 5, 9, 10}) EXPECT_EQ(s.At(row, 41), (Cell{219, 3, 4})) << row;
  EXPECT_EQ(s.At(4, 38), (Cell{'R', 1, 2}));
  EXPECT_EQ(s.At(10, 43), (Cell{'I', 1, 2}));
  EXPECT_EQ(s.At(2, 41), (Cell{194, 1, 2}));
  EXPECT_EQ(s.At(5, 36), (Cell{'O', 1, 2}));
  EXPECT_EQ(s.At(25, 27), (Cell{'R', 3, 4}));
}

}  // namespace
}  // namespace vlx
