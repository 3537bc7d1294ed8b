/*
 * Turns a measured and a reference value into decibels. The topic draws the two choices, waits for
 * one, asks for the pair of values it needs and prints the result, and both formulas go through
 * LogOfRatio. The prompts hold the reference above zero, but the measured value is taken as typed,
 * so a ratio without a logarithm is handled in the arithmetic instead of at the prompt.
 */
#include "electronics/decibel.h"

#include <cmath>
#include <limits>

#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

// log10 of a ratio, or NaN for a ratio whose logarithm does not exist.
double LogOfRatio(double numerator, double denominator) {
  const double ratio = numerator / denominator;
  // The negated test also catches a NaN ratio, such as 0 / 0, which ratio <= 0 would let through.
  if (!(ratio > 0)) return std::numeric_limits<double>::quiet_NaN();
  return std::log10(ratio);
}

void ShowSelection(Session& s) {
  s.console.ClearScreen();
  ShowTabbedTitle(s, "DECIBEL CALCULATIONS");
  BlankBottomBar(s);
  s.PrintAt(3, 25, "1) Voltage or Current gain/loss");
  s.PrintAt(4, 25, "2) Power gain/loss");
  s.PrintAt(6, 1, s.rules.single_line, Slot::RuleFg, Slot::RuleBg);
  ShowKeyBar(s, kDecibelChoiceBar);
}

double AskLevelRatio(Session& s) {
  const double reference =
      AskUntil(s, {8, 18, "Enter reference voltage/current( >0 )(.775V=0 dbm): "}, Above(0),
               Reask::Blank(60));
  const double measured = AskNumber(s, {9, 18, "Enter measured voltage/current: "});
  return DecibelsFromLevels(reference, measured);
}

double AskPowerRatio(Session& s) {
  const double reference =
      AskUntil(s, {8, 27, "Enter reference power (>0): "}, Above(0), Reask::Blank(30));
  const double measured = AskNumber(s, {9, 27, "Enter measured power: "});
  return DecibelsFromPowers(reference, measured);
}

}  // namespace

// Measured 2 against reference 1 gives 20 * 0.301, about 6.0 dB; the same ratio of powers gives
// 3.0.
double DecibelsFromLevels(double reference_level, double measured_level) {
  return 20 * LogOfRatio(measured_level, reference_level);
}

double DecibelsFromPowers(double reference_power, double measured_power) {
  return 10 * LogOfRatio(measured_power, reference_power);
}

Destination DecibelTopic(Session& s) {
  ShowSelection(s);
  const Outcome choice = ChooseNumbered(
      s, 2, {Destination::ElectronicsMenu, Destination::ElectricalMenu}, kBeepAtOtherKeys);
  // The outcome holds either a destination, which ends the topic here, or the number chosen.
  if (const auto* leave = std::get_if<Destination>(&choice)) return *leave;
  BlankBottomBar(s);
  const double decibels = std::get<int>(choice) == 1 ? AskLevelRatio(s) : AskPowerRatio(s);
  s.PrintAt(11, 1, s.rules.single_line);
  PrintMaskedAt(s, 13, 28, kDecibelMask, decibels);
  ShowKeyBar(s, kElectronicsResultBar);
  return ElectronicsResultKeys(s, Destination::Decibel, kIgnoreOtherKeys);
}

}  // namespace vlx
