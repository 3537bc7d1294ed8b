/*
 * Asks for volts and amps, then for a power factor or, when that comes back as 0, a resistance.
 * PowerEntriesUsable judges the last two before either formula runs, so an unusable pair leads to
 * the blinking message instead of results. Both outcomes share the same key bar and key wait.
 */
#include "electrical/true_power.h"

#include <string>

#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {

PowerOfLoad PowerFromPowerFactor(double volts, double amps, double power_factor) {
  return {amps * volts, amps * volts * power_factor, power_factor};
}

PowerOfLoad PowerFromResistance(double volts, double amps, double resistance) {
  const double apparent = amps * volts;
  const double true_power = resistance * amps * amps;
  // For 120 V, 10 A and 9 ohms this is 900 W / 1200 VA = 0.75. Volts and amps must be nonzero
  // here, which the topic's Above(0) prompts ensure.
  return {apparent, true_power, true_power / apparent};
}

bool PowerEntriesUsable(double power_factor, double resistance) {
  // A factor of 0.05 fails, because the topic asks for a resistance only after exactly 0.
  return !(power_factor < 0.1 && !(resistance > 0));
}

namespace {

// The three results, each masked and followed by its unit.
void ShowPowers(Session& s, const PowerOfLoad& power) {
  RuleRow9(s);
  PrintMaskedAt(s, 11, 24, kApparentPowerMask, power.apparent_power);
  s.console.PutText(" V.A.");
  PrintMaskedAt(s, 13, 24, kTruePowerMask, power.true_power);
  s.console.PutText(" Watts");
  PrintMaskedAt(s, 15, 24, kPowerFactorPercentMask, 100 * power.power_factor);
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

  const double volts = AskUntil(s, {3, 30, "Enter Volts: "}, Above(0), Reask::SamePlace());
  const double amps = AskUntil(s, {5, 30, "Enter Amps:  "}, Above(0), Reask::SamePlace());
  const double power_factor =
      AskNumber(s, {7, 10, "Enter Power Factor (.1 to 1),if known, else ENTER only: "});
  double resistance = 0;
  if (power_factor == 0) {
    // Without the blanks, the old prompt's start at column 10 would stay beside the new one at
    // column 24.
    s.PrintAt(7, 10, std::string(69, ' '));
    resistance = AskNumber(s, {7, 24, "Enter Resistance of motor/load: "});
  }

  if (!PowerEntriesUsable(power_factor, resistance)) {
    ShowEntryError(s);
  } else if (power_factor != 0) {
    ShowPowers(s, PowerFromPowerFactor(volts, amps, power_factor));
  } else {
    ShowPowers(s, PowerFromResistance(volts, amps, resistance));
  }

  BlankBottomBar(s);
  ShowKeyBar(s, kElectricalResultBarMRight);
  return ElectricalResultKeys(s, Destination::TruePower, kBeepAtOtherKeys);
}

}  // namespace vlx
