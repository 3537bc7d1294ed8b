#include "electrical/conduit_fill_table.h"

#include <array>
#include <string>
#include <string_view>

#include "electrical/code_note.h"
#include "electrical/conduit_fill.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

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
