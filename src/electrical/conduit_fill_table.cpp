#include "electrical/conduit_fill_table.h"

#include <array>
#include <string>
#include <string_view>

#include "electrical/code_note.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr int kConduitSizes = 8;  // 1/2, 3/4, 1, 1-1/4, 1-1/2, 2, 2-1/2 and 3 inches

struct ConduitFillRow {
  int wire_size;                              // AWG
  std::array<int, kConduitSizes> conductors;  // 0: no entry for that conduit
};

constexpr std::array<ConduitFillRow, 9> kConduitFill = {{
    {14, {9, 15, 25, 44, 60, 99, 142, 0}},
    {12, {7, 12, 19, 35, 47, 78, 111, 171}},
    {10, {5, 9, 15, 26, 36, 60, 85, 131}},
    {8, {3, 5, 8, 14, 20, 33, 47, 72}},
    {6, {1, 2, 4, 7, 10, 16, 23, 36}},
    {4, {1, 1, 3, 5, 7, 12, 17, 27}},
    {3, {1, 1, 2, 4, 6, 10, 15, 23}},
    {2, {1, 1, 2, 4, 5, 9, 13, 20}},
    {1, {0, 1, 1, 3, 4, 6, 9, 14}},
}};

// The column where each conduit's entry starts.
constexpr std::array<int, kConduitSizes> kEntryColumns = {1, 10, 19, 30, 40, 50, 61, 72};

constexpr std::string_view kTitle =
    "        MAXIMUM NUMBER OF CONDUCTORS ALLOWED IN 1/2 TO 3 INCH CONDUIT         ";
constexpr std::string_view kConduitHeading =
    " 1/2      3/4        1        1-1/4     1-1/2        2       2-1/2         3";
constexpr std::string_view kUnderline =
    "------  --------  --------  ---------  --------  --------  ----------   -------";

// "14 (9)", " 8 (3)": the size right-aligned in two places, then the count.
std::string Entry(int wire_size, int conductors) {
  return (wire_size < 10 ? " " : "") + std::to_string(wire_size) + " (" +
         std::to_string(conductors) + ")";
}

// One wire size's line, ending right after its last entry.
std::string ConduitFillLine(const ConduitFillRow& row) {
  std::string line;
  for (int i = 0; i < kConduitSizes; ++i) {
    if (row.conductors[i] == 0) continue;
    line.resize(kEntryColumns[i] - 1, ' ');
    line += Entry(row.wire_size, row.conductors[i]);
  }
  return line;
}

}  // namespace

Destination ConduitFillTableTopic(Session& s) {
  s.console.ClearScreen();
  BlankTopBar(s);
  s.PrintAt(1, 1, kTitle, Slot::BarFg, Slot::BarBg);
  s.PrintAt(2, 1, s.rules.equals);
  s.PrintAt(3, 1, kConduitHeading);
  s.PrintAt(4, 1, kUnderline);
  int row = 5;
  for (const ConduitFillRow& fill : kConduitFill) s.PrintAt(row++, 1, ConduitFillLine(fill));
  // The rule follows the last line directly and wraps onto the next row.
  s.console.PutText(s.rules.equals);
  s.PrintAt(15, 1, "WIRE TYPE TW");
  ShowCodeNote(s);
  BlankBottomBar(s);
  ShowKeyBar(s, kElectricalTableBar, false);
  return WaitForPlace(
      s, {{Key::Char('M'), Destination::ElectricalMenu}, {kEsc, Destination::ElectronicsMenu}},
      kBeepAtOtherKeys);
}

}  // namespace vlx
