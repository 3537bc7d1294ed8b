/*
 * Shows five numbered speed calculations, then runs the chosen one on the same screen. The choice
 * becomes an index into two parallel tables: kSpeedPrompts here holds the wording, and
 * kSpeedCalculations holds the entry tests, formula and answer line. Calculate asks for two values
 * in turn, handing the first to the second's test, and prints the answer under them. Leaving the
 * sub-menu instead returns a destination at once.
 */
#include "electrical/speed.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "electrical/speed_calc.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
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
// Stops the build if an edit to either key bar changes its length from 79 characters.
static_assert(kSpeedChoiceBar.size() == 79 && kElectricalResultBarMRight.size() == 79);

constexpr int kColumn = 13;
// The entry and answer rows lie below the rule on row 8, so the choices stay in view during the
// calculation.
constexpr int kFirstRow = 9;
constexpr int kSecondRow = 11;
constexpr int kAnswerRow = 13;

// One prompt: its text, and how many cells a refusal blanks.
struct SpeedPrompt {
  std::string_view text;
  int blank_width;
};

constexpr SpeedPrompt kPolesPrompt = {"Enter number of poles or cylinders: ", 63};
constexpr SpeedPrompt kSyncPrompt = {"Enter synchronous RPM: ", 65};

// The two prompts of each calculation, in the order of kSpeedCalculations.
constexpr std::array<std::array<SpeedPrompt, 2>, 5> kSpeedPrompts = {{
    {kPolesPrompt, {"Enter frequency in Cycles-Per-Second (Hz): ", 63}},
    {kPolesPrompt, {"Enter RPM: ", 65}},
    {{{"Enter frequency (Hz): ", 65}, {"Enter Synchronous RPM: ", 65}}},
    {kSyncPrompt, {"Enter full load RPM (Must be < Sychr. RPM): ", 65}},
    {kSyncPrompt, {"Enter percent slip (1-100): ", 65}},
}};

// Asks at column 13 of row until the entry passes its test; a refusal beeps
// and blanks the row before asking again.
double AskSpeedEntry(Session& s, int row, const SpeedPrompt& prompt, SpeedRule rule,
                     double earlier) {
  // Binds the earlier entry, turning the two-argument rule into the one-argument test passed to
  // AskUntil.
  const auto accepts = [rule, earlier](double value) { return rule(value, earlier); };
  return AskUntil(s, {row, kColumn, prompt.text}, accepts, Reask::Blank(prompt.blank_width));
}

void ShowChoices(Session& s) {
  s.console.ClearScreen();
  BlankTopBar(s);
  s.PrintAt(1, 1, kTitle, Slot::BarFg, Slot::BarBg);
  s.PrintAt(2, 1, s.rules.double_line, Slot::RuleFg, Slot::RuleBg);
  for (std::size_t i = 0; i < kChoices.size(); ++i) {
    // The five choices take rows 3 to 7, exactly filling the space between the rules on rows 2 and
    // 8; a sixth would be overwritten by the lower rule.
    s.PrintAt(3 + static_cast<int>(i), kColumn, kChoices[i], Slot::AccentFg, Slot::AccentBg);
  }
  s.PrintAt(8, 1, s.rules.double_line, Slot::RuleFg, Slot::RuleBg);
  BlankBottomBar(s);
  ShowKeyBar(s, kSpeedChoiceBar);
}

// Two prompts, the answer on row 13, then the result keys.
Destination Calculate(Session& s, std::size_t choice) {
  // One index serves both tables, so a calculation that is moved or added must change in both, and
  // in kChoices.
  const SpeedCalculation& calculation = kSpeedCalculations[choice];
  const std::array<SpeedPrompt, 2>& prompts = kSpeedPrompts[choice];
  BlankBottomBar(s);
  // No entry comes before this one, so 0 is passed; the tests used for first entries ignore it.
  const double first = AskSpeedEntry(s, kFirstRow, prompts[0], calculation.first, 0);
  // The slip calculation needs the first value here: after a synchronous 1800 RPM, a full-load
  // 1900 is refused and 1750 is accepted.
  const double second = AskSpeedEntry(s, kSecondRow, prompts[1], calculation.second, first);
  PrintMaskedAt(s, kAnswerRow, kColumn, calculation.mask, calculation.answer(first, second));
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
  if (const auto* leave = std::get_if<Destination>(&choice)) return *leave;
  // The digits count from 1 and the tables from 0, so choice 4 reads entry 3.
  return Calculate(s, static_cast<std::size_t>(std::get<int>(choice) - 1));
}

}  // namespace vlx
