/*
 * Types entries into the true power screen and checks what it prints for accepted, refused and
 * repeated input. Load supplies 120 volts and 10 amps; the remaining keys give a power factor or,
 * after an empty one, a resistance. Apparent power is volts times amps, 1,200 here, and true power
 * is that times the factor, or amps squared times the resistance.
 */
#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.h"

namespace vlx {
namespace {

using testing::Screen;

// Volts 120 and amps 10 typed into the true power screen from the electrical menu.
std::string Load(const std::string& rest) { return "<Esc>B120<Enter>10<Enter>" + rest; }

// The expected numbers carry their leading blanks, because the comparison covers the whole padded
// field.
struct PowerCase {
  const char* entries;
  const char* apparent;
  const char* true_power;
  const char* percent;
};

TEST(TruePower, ResultsFromPowerFactorOrResistance) {
  const PowerCase cases[] = {
      {".8<Enter>", "  1,200.000", "    960.000", "   80.00"},
      {"<Enter>10<Enter>", "  1,200.000", "  1,000.000", "   83.33"},
      {".1<Enter>", "  1,200.000", "    120.000", "   10.00"},
      // Neither a power factor above 1 nor a heavy resistance is capped.
      {"1.5<Enter>", "  1,200.000", "  1,800.000", "  150.00"},
      {"<Enter>15<Enter>", "  1,200.000", "  1,500.000", "  125.00"},
  };
  for (const PowerCase& c : cases) {
    Screen s(Load(c.entries));
    // The 32 cells are 16 of caption, 11 of number and 5 of unit, so a number in a different width
    // fails.
    EXPECT_EQ(s.Text(11, 24, 32), std::string("Apparent Power= ") + c.apparent + " V.A.")
        << c.entries;
    EXPECT_EQ(s.Text(13, 24, 29), std::string("True Power= ") + c.true_power + " Watts")
        << c.entries;
    EXPECT_EQ(s.Text(15, 24, 31), std::string("Power Factor = ") + c.percent + " Percent")
        << c.entries;
    EXPECT_EQ(s.Text(9, 1, 2), "──");
    EXPECT_EQ(s.Beeps(), 0) << c.entries;
  }
}

TEST(TruePower, EntryErrorBlinksInsteadOfResults) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  // The first two are refused as power factors, though .1 is accepted above. The other three leave
  // the factor empty and give an empty, zero or negative resistance.
  const char* refused[] = {".05<Enter>", "-1<Enter>", "<Enter><Enter>", "<Enter>0<Enter>",
                           "<Enter>-4<Enter>"};
  for (const char* entries : refused) {
    Screen s(Load(entries), false, folder);
    EXPECT_EQ(s.Text(15, 34, 11), "Entry Error") << entries;
    // Blinking is carried in the foreground number as 16 added to the colour, here 1.
    EXPECT_EQ(s.At(15, 34), (Cell{'E', 1 + 16, 2})) << entries;
    EXPECT_EQ(s.Text(9, 1, 80), std::string(80, ' ')) << entries;
    EXPECT_EQ(s.Text(11, 1, 80), std::string(80, ' ')) << entries;
    EXPECT_EQ(s.Beeps(), 1) << entries;
    EXPECT_FALSE(s.CursorVisible());
    EXPECT_EQ(s.Text(25, 1, 79),
              " [R] Re-calculate            [M] Electrical menu         [ESC] Electronic menu ");
  }
}

TEST(TruePower, RefusedVoltsAndAmpsAreBlankedAndAskedAgainAtTheSamePlace) {
  // The five refused characters stood in columns 43 to 47. Reading 18 cells from column 30 covers
  // them all, so a leftover digit after the 7 would show.
  Screen volts("<Esc>B-1234<Enter>7");
  EXPECT_EQ(volts.Text(3, 30, 18), "Enter Volts: 7    ");
  EXPECT_EQ(volts.CursorColumn(), 44);
  EXPECT_EQ(volts.Beeps(), 1);

  // Both 0000 and the empty entry are refused, which makes two beeps.
  Screen amps("<Esc>B120<Enter>0000<Enter><Enter>5");
  EXPECT_EQ(amps.Text(5, 30, 17), "Enter Amps:  5   ");
  EXPECT_EQ(amps.Beeps(), 2);
}

TEST(TruePower, EmptyPowerFactorBlanksItsRowForTheResistancePrompt) {
  Screen s(Load("<Enter>"));
  // The prompt is 32 characters after 23 blanks, so the cursor waits in column 56.
  EXPECT_EQ(s.Row(7), std::string(23, ' ') + "Enter Resistance of motor/load: " +
                          std::string(25, ' '));
  EXPECT_EQ(s.CursorRow(), 7);
  EXPECT_EQ(s.CursorColumn(), 56);
}

TEST(TruePower, AResistanceFromAnEarlierCalculationIsForgotten) {
  // R starts a second calculation whose factor and resistance are both left empty. Had the 10 ohms
  // survived, results would appear in place of the error.
  Screen s(Load("<Enter>10<Enter>R120<Enter>10<Enter><Enter><Enter>"));
  EXPECT_EQ(s.Text(15, 34, 11), "Entry Error");
}

TEST(TruePower, TitleAndResultsInTheirSlots) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  Screen s(Load(".8<Enter>"), false, folder);
  EXPECT_EQ(s.Text(1, 28, 23), "TRUE POWER CALCULATIONS");
  EXPECT_EQ(s.At(1, 28), (Cell{'T', 5, 6}));
  EXPECT_EQ(s.At(1, 1), (Cell{' ', 6, 6}));
  EXPECT_EQ(s.At(13, 24), (Cell{'T', 1, 2}));
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 5, 6}));
}

}  // namespace
}  // namespace vlx
