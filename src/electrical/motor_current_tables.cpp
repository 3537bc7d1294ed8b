/*
 * Draws two fixed tables from the rows of electrical/motor_currents.h, then waits for a key. The
 * single-phase screen prints each field at its own column, while the three-phase screen builds
 * whole lines, its heading and its motors both passing through ThreePhaseEntries and LaidOutLine.
 * Both count the screen row as they go, so the closing rule lands right under the last motor.
 */
#include "electrical/motor_current_tables.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "electrical/motor_currents.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/laid_out_line.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr int kHorsepowerColumn = 5;
constexpr int k115vColumn = 35;
constexpr int k230vColumn = 60;
constexpr int kFirstSinglePhaseRow = 5;

constexpr std::string_view kSinglePhaseTitle =
    "                 TYPICAL SINGLE PHASE FULL LOAD MOTOR CURRENTS                  ";
constexpr std::string_view kSinglePhaseFooter =
    " Ratings conform to National Electric Code 1971 ";
// The spaces inside these literals are part of the layout, so an edit that changes a length stops
// the build.
static_assert(kSinglePhaseTitle.size() == 80 && kSinglePhaseTableBar.size() == 79);

constexpr int kFirstThreePhaseRow = 4;

constexpr std::string_view kThreePhaseTitle =
    "                     3 PHASE FULL LOAD MOTOR CURRENTS                        ";
constexpr std::string_view kThreePhaseFooter =
    "                 Table conforms to National Electric Code 1975";
static_assert(kThreePhaseTitle.size() == 77 && kThreePhaseTableBar.size() == 77);

constexpr int kThreePhaseColumns = kThreePhaseVoltageCount + 1;  // the size, then the currents

// Each voltage's name begins in its column; the sizes and the currents
// under them line up on their units digits.
constexpr std::array<ColumnPlace, kThreePhaseColumns> kHeadingPlaces = {{
    {2, Alignment::Left}, {10, Alignment::Left}, {20, Alignment::Left}, {30, Alignment::Left},
    {41, Alignment::Left}, {51, Alignment::Left}, {61, Alignment::Left}, {73, Alignment::Left},
}};
// In the 115V column the 4 of "4.0" and the 0 of "10.4" share place 11, so "10.4" begins one place
// further left, level with its heading.
constexpr std::array<ColumnPlace, kThreePhaseColumns> kMotorPlaces = {{
    {3, Alignment::Units}, {11, Alignment::Units}, {21, Alignment::Units}, {31, Alignment::Units},
    {42, Alignment::Units}, {52, Alignment::Units}, {62, Alignment::Units}, {73, Alignment::Units},
}};

// The first entry, then one for each voltage.
std::array<std::string_view, kThreePhaseColumns> ThreePhaseEntries(
    std::string_view first, const std::array<std::string_view, kThreePhaseVoltageCount>& rest) {
  // The size takes index 0 and the other entries start empty; the copy then fills indexes 1 to 7,
  // one for each voltage.
  std::array<std::string_view, kThreePhaseColumns> entries{first};
  std::copy(rest.begin(), rest.end(), entries.begin() + 1);
  return entries;
}

// This screen's rules stop at column 79 whatever the shared rules are.
const std::string kThreePhaseRule(79, '=');

void PrintRule(Session& s, int row, std::string_view rule) {
  s.PrintAt(row, 1, rule, Slot::RuleFg, Slot::RuleBg);
}

}  // namespace

Destination SinglePhaseMotorTableTopic(Session& s) {
  OpenTopicScreen(s, 1, kSinglePhaseTitle);
  PrintRule(s, 2, s.rules.single_line);
  s.PrintAt(3, 1, " Horsepower");
  s.PrintAt(3, k115vColumn, "115v");
  s.PrintAt(3, k230vColumn, "230v");
  PrintRule(s, 4, s.rules.single_line);
  int row = kFirstSinglePhaseRow;
  for (const SinglePhaseMotor& motor : kSinglePhaseMotors) {
    s.PrintAt(row, kHorsepowerColumn, motor.horsepower);
    s.PrintAt(row, k115vColumn, motor.amps_115v);
    s.PrintAt(row, k230vColumn, motor.amps_230v);
    ++row;
  }
  // Twelve motors from row 5 end on row 16, which puts this rule on row 17.
  PrintRule(s, row, s.rules.single_line);
  s.PrintAt(23, 16, kSinglePhaseFooter, Slot::AccentFg, Slot::AccentBg);
  ShowKeyBar(s, kSinglePhaseTableBar, false);
  return WaitForPlace(
      s, {{Key::Char('M'), Destination::ElectricalMenu}, {kEsc, Destination::ElectronicsMenu}},
      kBeepAtOtherKeys);
}

Destination ThreePhaseMotorTableTopic(Session& s) {
  s.console.ClearScreen();
  s.PrintAt(1, 1, kThreePhaseTitle, Slot::BarFg, Slot::BarBg);
  s.PrintAt(2, 1, LaidOutLine(ThreePhaseEntries("HP", kThreePhaseVoltages), kHeadingPlaces));
  PrintRule(s, 3, kThreePhaseRule);
  int row = kFirstThreePhaseRow;
  for (const ThreePhaseMotor& motor : kThreePhaseMotors) {
    // An empty current keeps its index, so the 3 HP motor's "11.0" still stands under 200V
    // although it has no 115V figure.
    s.PrintAt(row++, 1, LaidOutLine(ThreePhaseEntries(motor.horsepower, motor.amps), kMotorPlaces));
  }
  // Nineteen motors from row 4 end on row 22 and the rule takes row 23; one more motor would push
  // it onto the footer's row.
  PrintRule(s, row, kThreePhaseRule);
  s.PrintAt(24, 1, kThreePhaseFooter, Slot::AccentFg, Slot::AccentBg);
  ShowKeyBar(s, kThreePhaseTableBar, false);
  // Which key was pressed makes no difference here, unlike on the single-phase screen, where M and
  // Esc lead to different menus.
  WaitForAnyKey(s);
  return Destination::ElectricalMenu;
}

}  // namespace vlx
