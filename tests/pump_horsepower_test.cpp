/*
 * Drives the pump horsepower screen with scripted keys, then reads back its rows and counts its
 * beeps. Each test builds a fresh Screen whose keys start with <Esc>E and go on with flow, head,
 * specific gravity and efficiency, in that order. A refused value costs one beep and is asked
 * again, so the keys after it answer the same prompt.
 */
#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.h"

namespace vlx {
namespace {

using testing::Screen;

TEST(PumpHorsepower, ResultAboveAThousandthUsesThreeDecimals) {
  Screen s("<Esc>E100<Enter>50<Enter>1<Enter>.5<Enter>");
  EXPECT_EQ(s.Text(1, 30, 20), "CALCULATE HORSEPOWER");
  EXPECT_EQ(s.Text(8, 1, 2), "──");
  EXPECT_EQ(s.Row(10), std::string(20, ' ') + "Required Horsepower=      2.525" +
                           std::string(29, ' '));
  EXPECT_EQ(s.Text(25, 1, 79),
            " [R] Re-calculate          [M] Electrical menu           [ESC] Electronic menu ");
}

TEST(PumpHorsepower, SmallResultsUseSixDecimals) {
  const struct {
    const char* entries;
    const char* shown;
  } cases[] = {
      {"1<Enter>1<Enter>1<Enter>1<Enter>", "Required Horsepower= .000253"},
      {"3.96<Enter>1<Enter>1<Enter>1<Enter>", "Required Horsepower= .001000"},
      {"1<Enter>1<Enter>1.5<Enter>.5<Enter>", "Required Horsepower= .000758"},
  };
  for (const auto& c : cases) {
    Screen s(std::string("<Esc>E") + c.entries);
    // The result text is 28 characters long; the 29th cell read must be blank, which shows that
    // nothing follows the sixth decimal.
    EXPECT_EQ(s.Text(10, 21, 29), std::string(c.shown) + " ") << c.entries;
  }
}

// Efficiency is the last entry, so row 10 shows a result only once it is accepted. An empty entry
// is refused like one out of range.
TEST(PumpHorsepower, EfficiencyFromATenthToOne) {
  const struct {
    const char* typed;
    bool accepted;
  } limits[] = {{".1", true}, {"1", true}, {".05", false}, {"1.5", false}, {"", false}};
  for (const auto& limit : limits) {
    Screen s(std::string("<Esc>E100<Enter>50<Enter>1<Enter>") + limit.typed + "<Enter>");
    EXPECT_EQ(s.Beeps(), limit.accepted ? 0 : 1) << limit.typed;
    EXPECT_EQ(s.Text(10, 21, 8), limit.accepted ? "Required" : "        ") << limit.typed;
  }
}

TEST(PumpHorsepower, RefusedEntriesAreBlankedAndAskedAgainAtTheSamePlace) {
  // The five refusals are -10, 0, the empty entry, -7 and 5. The final .5 has no Enter, so it
  // stays on its row as typed and adds no beep.
  Screen s("<Esc>E-10<Enter>2<Enter>0<Enter><Enter>3<Enter>-7<Enter>4<Enter>5<Enter>.5");
  // The blanks after the 2 are the cells where the rest of -10 stood.
  EXPECT_EQ(s.Text(3, 21, 37), "Enter Gallons Per Minute of Pump: 2  ");
  EXPECT_EQ(s.Text(4, 21, 30), "Enter Head of Water in Feet: 3");
  EXPECT_EQ(s.Text(5, 21, 48), "Enter Specific Gravity of Liquid (Water = 1): 4 ");
  EXPECT_EQ(s.Text(6, 21, 35), "Enter Pump Efficiency (.1 to 1): .5");
  EXPECT_EQ(s.Beeps(), 5);
}

}  // namespace
}  // namespace vlx
