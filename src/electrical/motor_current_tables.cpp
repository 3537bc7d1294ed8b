#include "electrical/motor_current_tables.h"

#include <array>
#include <string>
#include <string_view>

#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

struct SinglePhaseMotor {
  std::string_view horsepower;
  std::string_view amps_115v;
  std::string_view amps_230v;
};

constexpr std::array<SinglePhaseMotor, 12> kSinglePhaseMotors = {{
    {"1/6", "4.4", "2.2"},
    {"1/4", "5.8", "2.9"},
    {"1/3", "7.2", "3.6"},
    {"1/2", "9.8", "4.9"},
    {"3/4", "13.8", "6.9"},
    {"1", "16", "8"},
    {"1-1/2", "20", "10"},
    {"2", "24", "12"},
    {"3", "34", "17"},
    {"5", "56", "28"},
    {"7-1/2", "80", "40"},
    {"10", "100", "50"},
}};

constexpr int kHorsepowerColumn = 5;
constexpr int k115vColumn = 35;
constexpr int k230vColumn = 60;
constexpr int kFirstSinglePhaseRow = 5;

constexpr std::string_view kSinglePhaseTitle =
    "                 TYPICAL SINGLE PHASE FULL LOAD MOTOR CURRENTS                  ";
constexpr std::string_view kSinglePhaseFooter =
    " Ratings conform to National Electric Code 1971 ";
static_assert(kSinglePhaseTitle.size() == 80 && kSinglePhaseTableBar.size() == 79);

// One line per motor size, columns HP, 115V, 200V, 230V, 460V, 575V, 2300V
// and 4160V; the spacing inside each line is the table's layout.
constexpr std::array<std::string_view, 19> kThreePhaseLines = {
    " 1/2      4.0       2.3       2.0        1.0       0.8",
    " 3/4      5.6       3.2       2.8        1.4       1.1",
    "  1       7.2       4.15      3.6        1.8       1.4",
    "  1.5    10.4       6.0       5.2        2.6       2.1",
    "  2      13.6       7.8       6.8        3.4       2.7",
    "  3                11.0       9.6        4.8       3.9",
    "  5                17.5      15.2        7.6       6.1",
    " 10                32.0      28.0       14.0      11.0",
    " 15                48.0      42.0       21.0      17.0",
    " 20                62.0      54.0       27.0      22.0",
    " 25                78.0      68.0       34.0      27.0",
    " 30                92.0      80.0       40.0      32.0",
    " 40               120.0     104.0       52.0      41.0",
    " 50               150.0     130.0       65.0      52.0",
    " 60               177.0     154.0       77.0      62.0      16.0        8.9",
    " 75               221.0     192.0       96.0      77.0      20.0       11.0",
    "100               285.0     248.0      124.0      99.0      26.0       14.4",
    "150               415.0     360.0      180.0     144.0      37.0       20.5",
    "200               550.0     480.0      240.0     192.0      49.0       27.0",
};

constexpr int kFirstThreePhaseRow = 4;

constexpr std::string_view kThreePhaseTitle =
    "                     3 PHASE FULL LOAD MOTOR CURRENTS                        ";
constexpr std::string_view kThreePhaseHeading =
    " HP      115V      200V      230V       460V      575V      2300V       4160V";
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
  s.PrintAt(2, 1, kThreePhaseHeading);
  PrintRule(s, 3, kThreePhaseRule);
  int row = kFirstThreePhaseRow;
  for (std::string_view line : kThreePhaseLines) s.PrintAt(row++, 1, line);
  PrintRule(s, row, kThreePhaseRule);
  s.PrintAt(24, 1, kThreePhaseFooter, Slot::AccentFg, Slot::AccentBg);
  ShowKeyBar(s, kThreePhaseTableBar, false);
  WaitForAnyKey(s);
  return Destination::ElectricalMenu;
}

}  // namespace vlx
