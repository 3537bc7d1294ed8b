/*
 * Runs a sub-menu of five speed calculations from one table. A chosen digit selects a row holding
 * two prompts with their tests, the formula, the answer mask and the unit, so a single routine
 * serves all five. The first accepted value is handed to the second prompt's test, then both go to
 * the formula in the order they were asked. The choices stay on rows 3 to 7 while the entries and
 * the answer use rows 9, 11 and 13.
 */
#include "electrical/speed.h"

#include <array>
#include <string_view>

#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {

// Four poles at 60 Hz give 7200 / 4 = 1800 rpm.
double RpmFromFrequency(double poles, double frequency) { return frequency * 120 / poles; }

double FrequencyFromRpm(double poles, double rpm) { return poles * rpm / 120; }

// The quotient is not rounded to a whole or even number: 60 Hz at 1750 rpm gives about 4.11.
double PolesForSpeed(double frequency, double sync_rpm) { return 120 * frequency / sync_rpm; }

// 1800 synchronous and 1750 full-load rpm give about 2.78 percent. Equal speeds give 0, and a zero
// synchronous speed must be kept out by the caller.
double SlipFromSpeeds(double sync_rpm, double full_load_rpm) {
  return 100 * (sync_rpm - full_load_rpm) / sync_rpm;
}

// Inverse of SlipFromSpeeds: 1800 rpm with 5 percent slip gives 1710, and 100 percent gives 0.
double FullLoadFromSlip(double sync_rpm, double slip_percent) {
  return sync_rpm - sync_rpm * slip_percent / 100;
}

namespace {

constexpr std::string_view kTitle =
    "                     R.P.M. vs FREQUENCY vs POLES/CYLINDERS                    ";
constexpr std::array<std::string_view, 5> kChoices = {
    "1) Find RPM when Frequency and Poles/Cylinders are known",
    "2) Find FREQUENCY when RPM and Poles/Cylinders are known",
    "3) Find NUMBER OF POLES/CYLINDERS required for known frequency",
    "4) Find PERCENT SLIP when synchronous and FL RPM are known",
    "5) Find FL RPM when synchronous RPM and percent slip are known",
};
// Stops the build if either bottom bar used here is not exactly 79 characters long.
static_assert(kSpeedChoiceBar.size() == 79 && kElectricalResultBarMRight.size() == 79);

constexpr int kColumn = 13;
constexpr int kFirstRow = 9;
constexpr int kSecondRow = 11;
constexpr int kAnswerRow = 13;

// The second parameter is unused but needed to match SpeedTest, so that all the tests fit the same
// table field.
bool AtLeastOne(double value, double) { return value >= 1; }
bool Positive(double value, double) { return value > 0; }
// Capping the value at the earlier entry keeps the slip from going negative.
bool PositiveUpToEarlier(double value, double earlier) { return value > 0 && value <= earlier; }
bool OneToHundred(double value, double) { return value >= 1 && value <= 100; }

constexpr std::string_view kPolesPrompt = "Enter number of poles or cylinders: ";
constexpr std::string_view kSyncPrompt = "Enter synchronous RPM: ";

}  // namespace

// Row order must match kChoices, since the digit indexes this table. Within a row, the entries
// must follow the parameter order of the formula: poles come first for RpmFromFrequency, but
// frequency comes first for PolesForSpeed.
const std::array<SpeedCalculation, 5> kSpeedCalculations = {{
    {{kPolesPrompt, AtLeastOne, 63},
     {"Enter frequency in Cycles-Per-Second (Hz): ", AtLeastOne, 63},
     RpmFromFrequency, "ANSWER  RPM= ########,", ""},
    {{kPolesPrompt, AtLeastOne, 63},
     {"Enter RPM: ", Positive, 65},
     FrequencyFromRpm, "ANSWER  Frequency = ########,", " Hz"},
    {{"Enter frequency (Hz): ", AtLeastOne, 65},
     {"Enter Synchronous RPM: ", Positive, 65},
     PolesForSpeed, "ANSWER  poles required = ###", ""},
    {{kSyncPrompt, Positive, 65},
     {"Enter full load RPM (Must be < Sychr. RPM): ", PositiveUpToEarlier, 65},
     SlipFromSpeeds, "ANSWER  Slip = ###", " Percent"},
    {{kSyncPrompt, Positive, 65},
     {"Enter percent slip (1-100): ", OneToHundred, 65},
     FullLoadFromSlip, "Full load RPM= ########,", ""},
}};

namespace {

// Asks at column 13 of row until the entry passes its test; a refusal beeps
// and blanks the row before asking again.
double AskSpeedEntry(Session& s, int row, const SpeedEntry& entry, double earlier) {
  // The lambda binds the earlier value, turning the two-argument table test into the one-argument
  // test passed to AskUntil.
  return AskUntil(
      s, {row, kColumn, entry.prompt},
      [&entry, earlier](double value) { return entry.accepts(value, earlier); },
      Reask::Blank(entry.blank_width));
}

void ShowChoices(Session& s) {
  s.console.ClearScreen();
  BlankTopBar(s);
  s.PrintAt(1, 1, kTitle, Slot::BarFg, Slot::BarBg);
  s.PrintAt(2, 1, s.rules.double_line, Slot::RuleFg, Slot::RuleBg);
  for (std::size_t i = 0; i < kChoices.size(); ++i) {
    s.PrintAt(3 + static_cast<int>(i), kColumn, kChoices[i], Slot::AccentFg, Slot::AccentBg);
  }
  s.PrintAt(8, 1, s.rules.double_line, Slot::RuleFg, Slot::RuleBg);
  BlankBottomBar(s);
  ShowKeyBar(s, kSpeedChoiceBar);
}

// Two prompts, the answer on row 13, then the result keys.
Destination Calculate(Session& s, const SpeedCalculation& calculation) {
  BlankBottomBar(s);
  // Zero is only a filler here: the tests in the first column of the table ignore the earlier
  // value.
  const double first = AskSpeedEntry(s, kFirstRow, calculation.first, 0);
  const double second = AskSpeedEntry(s, kSecondRow, calculation.second, first);
  PrintMaskedAt(s, kAnswerRow, kColumn, calculation.mask, calculation.answer(first, second));
  // Continues from where the masked answer ended, so nothing may move the cursor between these two
  // calls.
  s.console.PutText(calculation.unit);
  BlankBottomBar(s);
  ShowKeyBar(s, kElectricalResultBarMRight);
  return ElectricalResultKeys(s, Destination::Speed, kBeepAtOtherKeys);
}

}  // namespace

Destination SpeedTopic(Session& s) {
  ShowChoices(s);
  const Outcome choice = ChooseNumbered(
      s, 5, {Destination::ElectricalMenu, Destination::ElectronicsMenu}, kBeepAtOtherKeys);
  // The outcome holds either a destination or a digit. Leaving must be handled first, because
  // std::get<int> throws when a destination is held.
  if (const auto* leave = std::get_if<Destination>(&choice)) return *leave;
  // Digits count from 1 and the table from 0, so choice 4 reads row 3, the slip calculation.
  return Calculate(s, kSpeedCalculations[std::get<int>(choice) - 1]);
}

}  // namespace vlx
