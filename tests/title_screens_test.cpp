/*
 * Watches the start-up sequence at chosen moments of program time: the logo with its moving dot,
 * then the notice, then the first menu. Most tests stop the run at a given second and read the
 * screen as it stands. The ones about the whole sequence let it run until the keys are used up and
 * compare the elapsed time, 41 * 0.08 + 20 = 23.28 s.
 */
#include <gtest/gtest.h>

#include "headless_fixture.h"

namespace vlx {
namespace {

using testing::Screen;
using testing::ScratchFolder;

// The logo's wave is one pass of 41 steps of 0.08 s; the notice waits 20 s.
constexpr double kIntroSeconds = 41 * 0.08 + 20;

// The true turns on the title screens, and the run ends at the given second with RunEnd::StopTime,
// whatever is on show then.
Screen At(double seconds, const std::string& keys = "") {
  return Screen(keys, true, std::make_shared<ScratchFolder>(), seconds);
}

TEST(LogoScreen, DrawsTheNameLineAndTaglines) {
  Screen s = At(1.0);
  EXPECT_EQ(s.end, RunEnd::StopTime);
  EXPECT_EQ(s.Text(17, 19, 42), "Calculations, Tables, and Graphic Drawings");
  EXPECT_EQ(s.Text(18, 19, 42), "for the Engineer, Technician, and Hobbyist");
  EXPECT_EQ(s.Text(6, 19, 1), " ");
  EXPECT_EQ(s.Text(6, 20, 1), "─");
  EXPECT_EQ(s.Text(6, 60, 1), "─");
  EXPECT_EQ(s.Text(6, 61, 1), " ");
  // Every lit cell of the letters is a full block in the accent colours,
  // inside the eight boxes from column 17 to 63 on rows 11 to 15.
  int blocks = 0;
  // The whole screen is scanned, so a block outside the letter boxes fails too. Boxes start every
  // 6 columns from 17, the last at 59, and the remainder 5 is the gap, such as column 22.
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (s.At(row, column).code != 219) continue;
      ++blocks;
      EXPECT_GE(row, 11);
      EXPECT_LE(row, 15);
      EXPECT_GE(column, 17);
      EXPECT_LE(column, 63);
      EXPECT_NE((column - 17) % 6, 5) << "the gap column between letters";
    }
  }
  EXPECT_GT(blocks, 8 * 5);
  EXPECT_FALSE(s.CursorVisible());
}

TEST(LogoScreen, TheDotSwingsAboveAndBelowTheLine) {
  // After k whole steps the dot stands at column 20 + k, row from 5 4 5 7 8 7.
  const int rows[] = {5, 4, 5, 7, 8, 7};
  for (int step = 0; step < 12; ++step) {
    // Sampling half a step late keeps rounding from landing on the neighbouring step. Step 7 is
    // read at 0.60 s, with the dot at column 27 and row 4.
    Screen s = At(step * 0.08 + 0.04);
    const int column = 20 + step;
    EXPECT_EQ(s.At(rows[step % 6], column).code, 249) << step;
    for (int row = 1; row <= 10; ++row) {
      if (row != rows[step % 6]) {
        EXPECT_NE(s.At(row, column).code, 249) << step;
      }
    }
  }
}

TEST(NoticeScreen, ShowsVersionBlinkingPleaseWaitAndDisclaimer) {
  Screen s = At(10.0);
  EXPECT_EQ(s.Row(1).substr(0, 21), "VOLTARIX Version 2.O ");
  EXPECT_EQ(s.Text(3, 20, 19), "        Please wait");
  // Blinking adds 16 to the foreground colour, so bright white 15 becomes 31.
  EXPECT_EQ(s.At(3, 28), (Cell{'P', 15 + 16, 1}));
  EXPECT_EQ(s.Text(11, 1, 11), "DISCLAIMER:");
  EXPECT_EQ(s.At(11, 1).fg, 15);
  EXPECT_FALSE(s.CursorVisible());
}

TEST(NoticeScreen, ABlinkingTextColourStaysItsOwnColourWhenBlinking) {
  auto folder = std::make_shared<ScratchFolder>();
  // Colour 20 is red 4 with the 16 for blinking already in it. Adding 16 again would give 36, so
  // the blinking text must keep 20.
  folder->WriteColorFile("20,1,15,1,15,12,15,1\r\n");  // text red, blinking
  Screen s("", true, folder, 10.0);
  EXPECT_EQ(s.At(1, 1), (Cell{'V', 20, 1}));
  EXPECT_EQ(s.At(3, 28), (Cell{'P', 20, 1}));
}

TEST(StartUp, OneWavePassThenTwentySecondsThenTheMenu) {
  Screen before = At(kIntroSeconds - 0.01);
  EXPECT_EQ(before.Text(3, 28, 11), "Please wait");
  // No stop time is given, so the run ends when the menu asks for a key and the script has none.
  Screen after("", true);
  EXPECT_EQ(after.end, RunEnd::KeysExhausted);
  EXPECT_DOUBLE_EQ(after.run->Elapsed(), kIntroSeconds);
  EXPECT_EQ(after.Text(1, 32, 16), "ELECTRONICS MENU");
}

// Esc is available from the very start, yet the full 23.28 s pass. The first menu then reads it
// and moves on to the electrical menu.
TEST(StartUp, KeysTypedDuringTheTitleScreensWaitForTheFirstMenu) {
  Screen s("<Esc>", true);
  EXPECT_DOUBLE_EQ(s.run->Elapsed(), kIntroSeconds);
  EXPECT_EQ(s.Text(1, 25, 34), "ELECTRICAL CALCULATIONS AND TABLES");
}

}  // namespace
}  // namespace vlx
