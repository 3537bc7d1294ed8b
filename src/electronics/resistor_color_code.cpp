#include "electronics/resistor_color_code.h"

#include <array>

#include "electronics/resistor_colors.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/laid_out_line.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::string_view kTitle =
    "                              RESISTOR COLOR CODES                              ";
constexpr std::string_view kHeading =
    " COLOR          DIGIT     MULTIPLIER     CARBON TOL.%     FILM TOL.%";

// Names, digits and multipliers begin in their columns, film tolerances
// end in theirs, and carbon tolerances line up on their units digit.
constexpr std::array<ColumnPlace, 5> kPlaces = {{
    {1, Alignment::Left},
    {18, Alignment::Left},
    {28, Alignment::Left},
    {45, Alignment::Units},
    {60, Alignment::Right},
}};

std::string ChartLine(const ResistorColor& color) {
  const std::array<std::string_view, 5> entries = {color.color, color.digit, color.multiplier,
                                                   color.carbon_tolerance, color.film_tolerance};
  return LaidOutLine(entries, kPlaces);
}

// The chart flows down from row 3 in the text colours: each full-width rule
// moves to the next row by itself, so a rule and an end of line leave a gap.
void WriteChart(Session& s) {
  Console& console = s.console;
  console.MoveCursor(3, 1);
  console.PutText(s.rules.single_line);
  console.PutText(kHeading);
  console.EndLine();
  console.PutText(s.rules.single_line);
  console.EndLine();
  for (const ResistorColor& color : kResistorColors) {
    console.PutText(ChartLine(color));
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
