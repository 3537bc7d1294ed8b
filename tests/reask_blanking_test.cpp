// A refused value asked again at its own place: none of the refused entry's
// characters may remain for the new entry to be typed over, whatever else
// the screen blanks and however far the entry reached.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "topic_screen_checks.h"

namespace vlx {
namespace {

using testing::Blanks;
using testing::DistinctColours;
using testing::RowFrom;
using testing::Screen;

// A text at (row, column).
struct Shown {
  int row;
  int column;
  std::string text;
};

struct ReaskCase {
  const char* what;
  std::string keys;
  Shown prompt;                // the re-asked prompt and the accepted entry, blanks after it
  std::vector<Shown> others;   // rows that must read so too, results among them
  long beeps;
};

TEST(ReaskBlanking, TheRowShowsOnlyTheValueTheResultUses) {
  const ReaskCase cases[] = {
      {"true power volts, asked again at the same place",
       "<Esc>B-5<Enter>7<Enter>",
       {3, 30, "Enter Volts: 7"},
       {},
       1},
      {"pump gallons, asked again at the same place",
       "<Esc>E-100<Enter>50<Enter>50<Enter>1<Enter>.5<Enter>",
       {3, 21, "Enter Gallons Per Minute of Pump: 50"},
       {{10, 21, "Required Horsepower=      1.263"}},
       1},
      {"watts power factor, asked again at the same place",
       "<Esc>C120<Enter>10<Enter>1.01<Enter>.5<Enter>",
       {7, 30, "Enter Power Factor (.1 to 1): .5"},
       {{3, 30, "Enter Volts: 120"},
        {5, 30, "Enter Amps:  10"},
        {11, 30, "Single Phase Watts=        600"}},
       1},
      {"decibel power reference: 30 blanks from column 27 end at column 56",
       "F2-12<Enter>5<Enter>",
       {8, 27, "Enter reference power (>0): 5"},
       {{9, 27, "Enter measured power: "}},
       1},
      {"loudspeaker power: 55 blanks from column 20 end at column 74",
       "M70<Enter>-123456789<Enter>8<Enter>",
       {4, 20, "Enter amplifier maximum output power (Watts): 8"},
       {{3, 20, "Enter amplifier output voltage (25 or 70): 70"}},
       1},
      {"amps power factor: 45 blanks from column 27 end at column 71",
       "<Esc>D1<Enter>230<Enter>.0900000000000000<Enter>1<Enter>",
       {5, 27, "Enter Power Factor (.1 to 1): 1"},
       {{4, 27, "Enter Volts: 230"}},
       1},
      {"ammeter range, its own loop asking at the same place",
       "D10.1<Enter>5<Enter>14.25<Enter>7",
       {10, 25, "Enter desired range in AMPS: 7"},
       {},
       1},
      {"true power volts that tabbed past column 73 onto row 4",
       "<Esc>B-5<Tab><Tab><Tab><Tab><Tab>9<Enter>7<Enter>",
       {3, 30, "Enter Volts: 7"},
       {{4, 1, Blanks(80)}, {5, 30, "Enter Amps:  "}},
       1},
      {"a line feed took the entry to column 1 of row 4",
       "<Esc>B-5<#10>99<Enter>7<Enter>",
       {3, 30, "Enter Volts: 7"},
       {{4, 1, Blanks(80)}},
       1},
      {"the cursor-up key took the entry onto the row above",
       "<Esc>B-5<#30>9<Enter>7<Enter>",
       {3, 30, "Enter Volts: 7"},
       {{2, 1, Blanks(80)}},
       1},
  };
  for (const ReaskCase& c : cases) {
    Screen s(c.keys, false, DistinctColours());
    EXPECT_EQ(s.Row(c.prompt.row), RowFrom(c.prompt.column, c.prompt.text)) << c.what;
    for (const Shown& other : c.others) {
      EXPECT_EQ(s.Text(other.row, other.column, testing::Columns(other.text)), other.text)
          << c.what << ", row " << other.row;
    }
    EXPECT_EQ(s.Beeps(), c.beeps) << c.what;
  }
}

TEST(ReaskBlanking, TheRefusedCellsAreBlankedInTheTextColours) {
  // TextFg 1 on TextBg 2.
  Screen volts("<Esc>B-5678<Enter>", false, DistinctColours());
  for (int column = 43; column <= 47; ++column) {
    EXPECT_EQ(volts.At(3, column), (Cell{' ', 1, 2})) << column;
  }
  Screen loudspeaker("M70<Enter>-123456789<Enter>", false, DistinctColours());
  EXPECT_EQ(loudspeaker.At(4, 75), (Cell{' ', 1, 2}));
  EXPECT_EQ(loudspeaker.CursorRow(), 4);
  EXPECT_EQ(loudspeaker.CursorColumn(), 66);
}

TEST(ReaskBlanking, LoopsThatEraseTheirRowsAlsoBlankEntryCellsAboveThem) {
  // The cursor-up key (30) takes part of an entry above the rows that the
  // screen erases for a fresh set; after the refusal the row above must read
  // as if the key had never been typed.
  const struct {
    const char* what;
    std::string keys;
    std::string plain_keys;
    int row_above;
  } cases[] = {
      {"zener set without a maximum load current",
       "C 12<#30>9<Enter>15<Enter>10<Enter><Enter>9.1<Enter>",
       "C 12<Enter>15<Enter>10<Enter><Enter>9.1<Enter>", 4},
      {"telemetry with both values given",
       "R1100<Enter>5<#30><#30><#30>9<Enter>50<Enter>", "R1100<Enter>5<Enter>50<Enter>", 15},
  };
  for (const auto& c : cases) {
    Screen s(c.keys);
    Screen plain(c.plain_keys);
    EXPECT_EQ(s.Beeps(), 1) << c.what;
    EXPECT_EQ(s.Row(c.row_above), plain.Row(c.row_above)) << c.what;
  }
}

TEST(ReaskBlanking, AskingOnTheNextRowLeavesTheRefusedEntryWhereItIs) {
  Screen s("AM.0009<Enter>.001<Enter>");
  EXPECT_EQ(s.Text(10, 15, 53), "Enter time delay in seconds (Must be = > .001): .0009");
  EXPECT_EQ(s.Text(11, 15, 52), "Enter time delay in seconds (Must be = > .001): .001");
  EXPECT_EQ(s.Beeps(), 1);
}

}  // namespace
}  // namespace vlx
