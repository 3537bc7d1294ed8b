/*
 * Runs one screen that asks for a load's volts, amps and power factor, and for its resistance only
 * when the power factor comes back as 0. The answers gather in one LoadEntries, which
 * PowerOfLoadFrom turns into three results or nothing. Results and error message both lead to the
 * same key bar, whose key wait supplies the returned Destination.
 */
#include "electrical/true_power.h"

#include <optional>
#include <string>

#include "electrical/true_power_calc.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

// The three results, each masked and followed by its unit.
void ShowPowers(Session& s, const PowerOfLoad& power) {
  RuleRow9(s);
  PrintMaskedAt(s, 11, 24, kApparentPowerMask, power.apparent_power);
  s.console.PutText(" V.A.");
  PrintMaskedAt(s, 13, 24, kTruePowerMask, power.true_power);
  s.console.PutText(" Watts");
  PrintMaskedAt(s, 15, 24, kPowerFactorPercentMask, power.power_factor_percent);
  s.console.PutText(" Percent");
}

// The blinking message shown instead of results.
void ShowEntryError(Session& s) {
  s.machine.Beep();
  s.console.SetCursorVisible(false);
  s.UseBlinking(Slot::TextFg, Slot::TextBg);
  s.PrintAt(15, 34, "Entry Error");
  s.Use(Slot::TextFg, Slot::TextBg);
}

}  // namespace

Destination TruePowerTopic(Session& s) {
  OpenTopicScreen(s, 28, "TRUE POWER CALCULATIONS");

  LoadEntries load;
  load.volts = AskUntil(s, {3, 30, "Enter Volts: "}, kLoadVoltsRule, Reask::SamePlace());
  load.amps = AskUntil(s, {5, 30, "Enter Amps:  "}, kLoadAmpsRule, Reask::SamePlace());
  load.power_factor =
      AskNumber(s, {7, 10, "Enter Power Factor (.1 to 1),if known, else ENTER only: "});
  // Exactly 0 stands for not known. An entry such as .05 skips the resistance question, leaves
  // resistance at 0 and so ends in the entry error.
  if (load.power_factor == 0) {
    // The new prompt starts 14 columns further right, so the old one must be blanked first.
    s.PrintAt(7, 10, std::string(69, ' '));
    load.resistance = AskNumber(s, {7, 24, "Enter Resistance of motor/load: "});
  }

  if (const std::optional<PowerOfLoad> power = PowerOfLoadFrom(load)) {
    ShowPowers(s, *power);
  } else {
    ShowEntryError(s);
  }

  BlankBottomBar(s);
  ShowKeyBar(s, kElectricalResultBarMRight);
  return ElectricalResultKeys(s, Destination::TruePower, kBeepAtOtherKeys);
}

}  // namespace vlx
