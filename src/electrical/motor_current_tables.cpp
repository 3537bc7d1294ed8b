/*
 * Paints two fixed tables of text, each with a running row counter so that the closing rule lands
 * directly under the last line of data. The single-phase table places three fields per row by
 * column, while the three-phase one prints whole preformatted lines. The first then waits for M or
 * Esc, which lead to different menus; the second goes back to the Electrical menu on any key.
 */
#include "electrical/motor_current_tables.h"

#include <array>
#include <string>
#include <string_view>

#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

// The voltage headings and the currents below them are printed at the same constants, so a changed
// column moves both together.
constexpr int kHorsepowerColumn = 5;
constexpr int k115vColumn = 35;
constexpr int k230vColumn = 60;
constexpr int kFirstSinglePhaseRow = 5;

constexpr std::string_view kSinglePhaseTitle =
    "                 TYPICAL SINGLE PHASE FULL LOAD MOTOR CURRENTS                  ";
constexpr std::string_view kSinglePhaseFooter =
    " Ratings conform to National Electric Code 1971 ";
static_assert(kSinglePhaseTitle.size() == 80 && kSinglePhaseTableBar.size() == 79);

constexpr int kFirstThreePhaseRow = 4;

constexpr std::string_view kThreePhaseTitle =
    "                     3 PHASE FULL LOAD MOTOR CURRENTS                        ";
constexpr std::string_view kThreePhaseFooter =
    "                 Table conforms to National Electric Code 1975";
static_assert(kThreePhaseTitle.size() == 77 && kThreePhaseTableBar.size() == 77);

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
  // Twelve motors starting at row 5 leave the counter at 17, so this rule stays clear of the
  // footer on row 23.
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
  s.PrintAt(2, 1, kThreePhaseMotorHeading);
  PrintRule(s, 3, kThreePhaseRule);
  int row = kFirstThreePhaseRow;
  for (std::string_view line : kThreePhaseMotorLines) s.PrintAt(row++, 1, line);
  // Nineteen lines starting at row 4 put this rule on row 23; one more line would push it onto row
  // 24, where the footer would overwrite it.
  PrintRule(s, row, kThreePhaseRule);
  s.PrintAt(24, 1, kThreePhaseFooter, Slot::AccentFg, Slot::AccentBg);
  ShowKeyBar(s, kThreePhaseTableBar, false);
  WaitForAnyKey(s);
  return Destination::ElectricalMenu;
}

}  // namespace vlx
