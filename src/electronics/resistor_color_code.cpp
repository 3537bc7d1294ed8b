#include "electronics/resistor_color_code.h"

#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::string_view kTitle =
    "                              RESISTOR COLOR CODES                              ";

// The chart flows down from row 3 in the text colours: each full-width rule
// moves to the next row by itself, so a rule and an end of line leave a gap.
void WriteChart(Session& s) {
  Console& console = s.console;
  console.MoveCursor(3, 1);
  console.PutText(s.rules.single_line);
  console.PutText(kResistorChartHeading);
  console.EndLine();
  console.PutText(s.rules.single_line);
  console.EndLine();
  for (std::string_view line : kResistorChartLines) {
    console.PutText(line);
    console.EndLine();
  }
  console.PutText(s.rules.single_line);
  console.EndLine();
}

}  // namespace

Destination ResistorColorCodeTopic(Session& s) {
  OpenTopicScreen(s, 1, kTitle);
  WriteChart(s);
  ShowKeyBar(s, kColorCodeBar);
  return WaitForPlace(
      s, {{Key::Char('M'), Destination::ElectronicsMenu}, {kEsc, Destination::ElectricalMenu}},
      kIgnoreOtherKeys);
}

}  // namespace vlx
