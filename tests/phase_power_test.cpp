/*
 * Runs the watts and amps calculators from typed keys and checks results, limits and re-asking on
 * the screen. After Esc, C opens watts, which asks for volts, amps and power factor; D opens amps,
 * which asks for horsepower, volts, power factor and efficiency. A refused entry beeps and is
 * asked again in place, so the keys that follow it answer the same prompt.
 */
#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.h"

namespace vlx {
namespace {

using testing::Screen;

TEST(Watts, SingleAndThreePhaseResults) {
  // 120 * 10 * 1 is 1200 watts; three phases multiply that by 1.732, giving 2078.4.
  Screen s("<Esc>C120<Enter>10<Enter>1<Enter>");
  EXPECT_EQ(s.Text(1, 24, 32), "CALCULATE 1 Θ AND 3 Θ WATTS / KW");
  EXPECT_EQ(s.Text(11, 30, 30), "Single Phase Watts=      1,200");
  EXPECT_EQ(s.Text(12, 30, 35), "Single Phase Kilowatts=       1.200");
  EXPECT_EQ(s.Text(17, 30, 29), "Three Phase Watts=      2,078");
  EXPECT_EQ(s.Text(18, 30, 34), "Three Phase Kilowatts=       2.078");
  EXPECT_EQ(s.Text(25, 1, 79),
            " [R] Re-calculate          [M] Electrical menu           [ESC] Electronic menu ");
  EXPECT_FALSE(s.CursorVisible());
}

TEST(Watts, RulesOnRows9And15InTextColours) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  // The colour file has to be in the folder before the Screen is built on it. Its first two
  // numbers, 1 and 2, are the colours expected in the rules.
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  Screen s("<Esc>C120<Enter>10<Enter>1<Enter>", false, folder);
  for (int row : {9, 15}) {
    EXPECT_EQ(s.At(row, 1), (Cell{196, 1, 2})) << row;
    EXPECT_EQ(s.At(row, 80), (Cell{196, 1, 2})) << row;
  }
}

// A power factor must lie from 0.1 to 1 in both calculators.
TEST(PhasePower, PowerFactorLimits) {
  struct Limit {
    const char* typed;
    bool accepted;
  };
  // Both ends of the range are accepted, and an empty entry is refused like a zero.
  const Limit limits[] = {{".1", true}, {"1", true}, {".09", false},
                          {"1.01", false}, {"0", false}, {"", false}};
  for (const Limit& limit : limits) {
    const std::string entry = std::string(limit.typed) + "<Enter>";
    Screen watts("<Esc>C120<Enter>10<Enter>" + entry);
    EXPECT_EQ(watts.Beeps(), limit.accepted ? 0 : 1) << limit.typed;
    EXPECT_EQ(watts.CursorRow(), limit.accepted ? 25 : 7) << limit.typed;
    // The last 1 is the efficiency if the power factor was accepted. After a refusal it answers
    // the power factor prompt instead, so efficiency is still open and row 10 stays blank.
    Screen amps("<Esc>D1<Enter>230<Enter>" + entry + "1<Enter>");
    EXPECT_EQ(amps.Beeps(), limit.accepted ? 0 : 1) << limit.typed;
    EXPECT_EQ(amps.Text(10, 27, 5), limit.accepted ? "Singl" : "     ") << limit.typed;
  }
}

TEST(Watts, RefusedEntriesAreBlankedAndAskedAgainAtTheSamePlace) {
  // The final 1 has no Enter, which keeps the prompts on the screen. The blanks after 7 and 5 show
  // that the longer refused entries are gone.
  Screen s("<Esc>C-99<Enter>7<Enter>-55<Enter>5<Enter>0.09<Enter>1");
  EXPECT_EQ(s.Text(3, 30, 16), "Enter Volts: 7  ");
  EXPECT_EQ(s.Text(5, 30, 16), "Enter Amps:  5  ");
  EXPECT_EQ(s.Text(7, 30, 34), "Enter Power Factor (.1 to 1): 1   ");
  EXPECT_EQ(s.Beeps(), 3);
}

TEST(Amps, SingleAndThreePhaseCurrents) {
  // One horsepower counts as 746 watts: 746 / 230 is 3.243 amps, and dividing by 1.732 gives
  // 1.873.
  Screen s("<Esc>D1<Enter>230<Enter>1<Enter>1<Enter>");
  EXPECT_EQ(s.Text(1, 27, 26), "CALCULATE 1 Θ AND 3 Θ AMPS");
  EXPECT_EQ(s.Text(10, 27, 29), "Single Phase Amps=      3.243");
  EXPECT_EQ(s.Text(15, 27, 28), "Three Phase Amps=      1.873");
  for (int row : {8, 13}) EXPECT_EQ(s.Text(row, 1, 2), "──") << row;
  EXPECT_EQ(s.Text(25, 1, 79),
            " [R] Re-calculate            [M] Electrical menu         [ESC] Electronic menu ");
}

TEST(PhasePower, EveryEntryTakesPartInTheResults) {
  Screen watts("<Esc>C480<Enter>25<Enter>.85<Enter>");
  EXPECT_EQ(watts.Text(11, 30, 30), "Single Phase Watts=     10,200");
  EXPECT_EQ(watts.Text(18, 30, 34), "Three Phase Kilowatts=      17.666");
  Screen amps("<Esc>D10<Enter>460<Enter>.8<Enter>.9<Enter>");
  EXPECT_EQ(amps.Text(10, 27, 29), "Single Phase Amps=     22.524");
  EXPECT_EQ(amps.Text(15, 27, 28), "Three Phase Amps=     13.005");
}

TEST(Amps, RefusedEntriesAreBlankedAndFactorsBlankTheirRow) {
  Screen s("<Esc>D-99<Enter>7<Enter>-55<Enter>5<Enter>.09<Enter>1<Enter>1.01<Enter>1");
  EXPECT_EQ(s.Text(3, 27, 27), "Enter Motor Horsepower: 7  ");
  EXPECT_EQ(s.Text(4, 27, 16), "Enter Volts: 5  ");
  // The whole row is compared, so nothing of the refused .09 may remain anywhere on it.
  EXPECT_EQ(s.Row(5), std::string(26, ' ') + "Enter Power Factor (.1 to 1): 1" +
                          std::string(23, ' '));
  EXPECT_EQ(s.Row(6), std::string(26, ' ') + "Enter Efficiency (.1 to 1): 1" +
                          std::string(25, ' '));
  EXPECT_EQ(s.Beeps(), 4);
}

}  // namespace
}  // namespace vlx
