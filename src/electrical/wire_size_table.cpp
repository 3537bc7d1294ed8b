#include "electrical/wire_size_table.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "electrical/code_note.h"
#include "electrical/wire_ampacity.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::string_view kTitle =
    "  STANDARD COPPER WIRE SIZES (NON-MOTOR) NO MORE THAN 3 CONDUCTORS IN CONDUIT  ";
constexpr std::string_view kHeading =
    "    AWG             MAX.AMPS                MCM             MAX AMPS";
constexpr std::string_view kUnderline =
    "  -------         ------------            -------         ------------";
constexpr std::string_view kWireTypes =
    "              WIRE TYPES RH, RHW, RUH(14-2), THW, THWN, XHHW";

// Widths in which the size and rating of each half are right-aligned.
constexpr int kAwgSizeWidth = 6;
constexpr int kAwgAmpsWidth = 19;
constexpr int kMcmSizeWidth = 22;
constexpr int kMcmAmpsWidth = 18;

std::string RightAligned(std::string_view text, int width) {
  const int blanks = std::max(0, width - static_cast<int>(text.size()));
  return std::string(blanks, ' ') + std::string(text);
}

// The rows of one unit that the screen shows, in table order.
std::vector<const AmpacityRow*> ShownRows(SizeUnit unit) {
  std::vector<const AmpacityRow*> rows;
  for (const AmpacityRow& row : kCopperAmpacity) {
    if (row.unit == unit && row.on_wire_table) rows.push_back(&row);
  }
  return rows;
}

// One half of a line: the size and its rating, or blanks when the column has ended.
std::string Half(const AmpacityRow* row, int size_width, int amps_width) {
  if (row == nullptr) return std::string(size_width + amps_width, ' ');
  return RightAligned(row->size, size_width) +
         RightAligned(std::to_string(row->thw_amps), amps_width);
}

// The body lines: gauge sizes on the left, MCM sizes on the right, as many
// lines as the longer column needs.
std::vector<std::string> WireSizeTableLines() {
  const std::vector<const AmpacityRow*> awg = ShownRows(SizeUnit::Awg);
  const std::vector<const AmpacityRow*> mcm = ShownRows(SizeUnit::Mcm);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < awg.size() || i < mcm.size(); ++i) {
    lines.push_back(Half(i < awg.size() ? awg[i] : nullptr, kAwgSizeWidth, kAwgAmpsWidth) +
                    Half(i < mcm.size() ? mcm[i] : nullptr, kMcmSizeWidth, kMcmAmpsWidth));
  }
  return lines;
}

}  // namespace

Destination WireSizeTableTopic(Session& s) {
  OpenTopicScreen(s, 1, kTitle);

  DrawDoubleFrame(s, 18);
  s.Use(Slot::AccentFg, Slot::AccentBg);
  s.PrintAt(3, 3, kHeading);
  s.PrintAt(4, 3, kUnderline);
  int row = 5;
  for (const std::string& line : WireSizeTableLines()) s.PrintAt(row++, 3, line);

  s.Use(Slot::TextFg, Slot::TextBg);
  s.PrintAt(19, 1, kWireTypes);
  ShowCodeNote(s);
  ShowKeyBar(s, kElectricalTableBar);
  return WaitForPlace(
      s, {{Key::Char('M'), Destination::ElectricalMenu}, {kEsc, Destination::ElectronicsMenu}},
      kBeepAtOtherKeys);
}

}  // namespace vlx
