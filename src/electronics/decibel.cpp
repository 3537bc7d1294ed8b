/*
 * Offers two kinds of ratio, asks a reference and a measured value for the chosen one, and prints
 * the decibels. The selection stays on screen while the values are typed below it.
 */
#include "electronics/decibel.h"

#include "electronics/decibel_calc.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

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
  // The reference is the divisor of the ratio, so it is asked again until it is above 0.
  const double reference =
      AskUntil(s, {8, 18, "Enter reference voltage/current( >0 )(.775V=0 dbm): "},
               DecibelReferenceAccepted,
               Reask::Blank(60));
  // The measured value has no such check; 0 or less leaves the ratio without a logarithm and the
  // result is NaN.
  const double measured = AskNumber(s, {9, 18, "Enter measured voltage/current: "});
  return DecibelsFromLevels(reference, measured);
}

double AskPowerRatio(Session& s) {
  const double reference =
      AskUntil(s, {8, 27, "Enter reference power (>0): "}, DecibelReferenceAccepted,
               Reask::Blank(30));
  const double measured = AskNumber(s, {9, 27, "Enter measured power: "});
  return DecibelsFromPowers(reference, measured);
}

}  // namespace

Destination DecibelTopic(Session& s) {
  ShowSelection(s);
  const Outcome choice = ChooseNumbered(
      s, 2, {Destination::ElectronicsMenu, Destination::ElectricalMenu}, kBeepAtOtherKeys);
  if (const auto* leave = std::get_if<Destination>(&choice)) return *leave;
  BlankBottomBar(s);
  // Choice 1 uses the factor 20 and choice 2 the factor 10: a measured value ten times the
  // reference gives 20 db for levels but 10 db for powers.
  const double decibels = std::get<int>(choice) == 1 ? AskLevelRatio(s) : AskPowerRatio(s);
  s.PrintAt(11, 1, s.rules.single_line);
  PrintMaskedAt(s, 13, 28, kDecibelMask, decibels);
  ShowKeyBar(s, kElectronicsResultBar);
  return ElectronicsResultKeys(s, Destination::Decibel, kIgnoreOtherKeys);
}

}  // namespace vlx
