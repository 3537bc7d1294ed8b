#include "electronics/voltage_divider.h"

#include <array>
#include <string>
#include <string_view>

#include "electronics/voltage_divider_calc.h"
#include "toolkit/asking.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

// One run of the schematic: a text repeated a number of times from a
// place, in the text or the accent colours.
struct SchematicRun {
  int row;
  int column;
  std::string_view text;
  int times = 1;
  bool accent = false;
};

constexpr std::string_view kBar = "\xB3";
constexpr std::string_view kLine = "\xC4";
constexpr std::string_view kBody = "\xDB";

// The divider drawn down column 41 between the supply line on row 2 and
// the ground line on row 12, with the tap on row 7.
constexpr std::array<SchematicRun, 30> kSchematic = {{
    {2, 1, "                 P/S "},
    {2, 22, kLine, 19},
    {2, 41, "\xC2"},
    {2, 42, kLine, 15},
    {2, 57, " E  Output"},
    {3, 1, " ", 40},
    {3, 41, kBar},
    {4, 38, "R1"},
    {4, 40, " \xDB", 1, true},
    {5, 41, kBody, 1, true},
    {6, 1, " ", 40},
    {6, 41, kBar},
    {6, 50, "I1"},
    {7, 1, " ", 40},
    {7, 41, "\xC3"},
    {7, 42, kLine, 15},
    {7, 57, " E1 Output"},
    {8, 1, " ", 40},
    {8, 41, kBar},
    {9, 38, "R2"},
    {9, 40, " \xDB", 1, true},
    {10, 41, kBody, 1, true},
    {10, 42, " I2 Assumed to be 10% of I1"},
    {11, 1, " ", 40},
    {11, 41, kBar},
    {12, 1, "                 P/S "},
    {12, 22, kLine, 19},
    {12, 41, "\xC1"},
    {12, 42, kLine, 15},
    {12, 57, " Ground or Common"},
}};

// Writes the schematic run by run.
void DrawSchematic(Session& s) {
  for (const SchematicRun& run : kSchematic) {
    std::string text;
    for (int i = 0; i < run.times; ++i) text += run.text;
    if (run.accent) {
      s.PrintAt(run.row, run.column, text, Slot::AccentFg, Slot::AccentBg);
    } else {
      s.PrintAt(run.row, run.column, text);
    }
  }
}

}  // namespace

Destination VoltageDividerTopic(Session& s) {
  s.console.ClearScreen();
  DrawSchematic(s);
  const double supply = AskNumber(s, {14, 25, "Enter voltage output E:  "});
  const double tap = AskNumber(s, {16, 25, "Enter voltage output E1: "});
  const double load = AskNumber(s, {18, 25, "Enter current draw at I1 in amps: "});
  PrintMaskedAt(s, 3, 56, "#####,.# VOLTS", supply);
  PrintMaskedAt(s, 8, 56, "#####,.# VOLTS", tap);
  const DividerResistors r = SizeDivider(supply, tap, load);
  PrintMaskedAt(s, 5, 21, kDividerResistanceMask, r.upper_ohms);
  PrintMaskedAt(s, 10, 21, kDividerResistanceMask, r.lower_ohms);
  return RecalculateOrMenu(s, Destination::VoltageDivider);
}

}  // namespace vlx
