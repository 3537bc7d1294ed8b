/*
 * Works out real power from volts, amps and power factor, and motor line current from horsepower,
 * with single-phase and three-phase figures on one screen. Both topics follow the same path: open
 * the screen, take range-tested entries, compute both figures from them, then return what the
 * result keys decide. The formulas test nothing themselves; the current formulas avoid a zero
 * divisor only because the prompts accept positive volts and ratios of at least 0.1.
 */
#include "electrical/phase_power.h"

#include <string_view>

#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {

// Both ends are accepted, and a NaN fails because its comparisons are false.
bool PhaseRatioAccepted(double ratio) { return ratio >= 0.1 && ratio <= 1; }

double SinglePhaseWatts(double volts, double amps, double power_factor) {
  return amps * volts * power_factor;
}

// Volts are line to line and amps are line current. 480 V, 10 A and a factor of 0.8 give 3840 W
// single-phase and 6650.88 W here.
double ThreePhaseWatts(double volts, double amps, double power_factor) {
  return amps * volts * power_factor * kThreePhaseFactor;
}

// Horsepower is shaft output, so dividing by efficiency turns it into electrical input; a less
// efficient motor draws more current.
double SinglePhaseAmps(double horsepower, double volts, double power_factor, double efficiency) {
  return horsepower * kWattsPerHorsepower / (efficiency * volts * power_factor);
}

// 10 hp at 230 V, factor 0.8 and efficiency 0.9 draws about 45.05 A single-phase and 26.01 A here.
double ThreePhaseAmps(double horsepower, double volts, double power_factor, double efficiency) {
  return horsepower * kWattsPerHorsepower /
         (efficiency * volts * power_factor * kThreePhaseFactor);
}

namespace {

// The phase sign of the titles is code page 437 character 233.
constexpr std::string_view kWattsTitle = "CALCULATE 1 \xE9 AND 3 \xE9 WATTS / KW";
// A hex escape takes in every hex digit that follows it, so the space after \xE9 must stay.
constexpr std::string_view kAmpsTitle = "CALCULATE 1 \xE9 AND 3 \xE9 AMPS";

}  // namespace

Destination WattsTopic(Session& s) {
  OpenTopicScreen(s, 24, kWattsTitle);
  const double volts = AskUntil(s, {3, 30, "Enter Volts: "}, Above(0), Reask::SamePlace());
  const double amps = AskUntil(s, {5, 30, "Enter Amps:  "}, Above(0), Reask::SamePlace());
  const double power_factor = AskUntil(s, {7, 30, "Enter Power Factor (.1 to 1): "},
                                       PhaseRatioAccepted, Reask::SamePlace());

  const double single = SinglePhaseWatts(volts, amps, power_factor);
  const double three = ThreePhaseWatts(volts, amps, power_factor);
  RuleRow9(s);
  PrintMaskedAt(s, 11, 30, kSinglePhaseWattsMask, single);
  PrintMaskedAt(s, 12, 30, kSinglePhaseKilowattsMask, single / kWattsPerKilowatt);
  s.PrintAt(15, 1, s.rules.single_line);
  PrintMaskedAt(s, 17, 30, kThreePhaseWattsMask, three);
  PrintMaskedAt(s, 18, 30, kThreePhaseKilowattsMask, three / kWattsPerKilowatt);

  BlankBottomBar(s);
  ShowKeyBar(s, kElectricalResultBarMLeft);
  return ElectricalResultKeys(s, Destination::Watts, kBeepAtOtherKeys);
}

Destination AmpsTopic(Session& s) {
  OpenTopicScreen(s, 27, kAmpsTitle);
  const double horsepower =
      AskUntil(s, {3, 27, "Enter Motor Horsepower: "}, Above(0), Reask::SamePlace());
  const double volts = AskUntil(s, {4, 27, "Enter Volts: "}, Above(0), Reask::SamePlace());
  const double power_factor = AskUntil(s, {5, 27, "Enter Power Factor (.1 to 1): "},
                                       PhaseRatioAccepted, Reask::Blank(45));
  const double efficiency = AskUntil(s, {6, 27, "Enter Efficiency (.1 to 1): "},
                                     PhaseRatioAccepted, Reask::Blank(45));

  s.PrintAt(8, 1, s.rules.single_line);
  PrintMaskedAt(s, 10, 27, kSinglePhaseAmpsMask,
                SinglePhaseAmps(horsepower, volts, power_factor, efficiency));
  s.PrintAt(13, 1, s.rules.single_line);
  PrintMaskedAt(s, 15, 27, kThreePhaseAmpsMask,
                ThreePhaseAmps(horsepower, volts, power_factor, efficiency));

  ShowKeyBar(s, kElectricalResultBarMRight);
  return ElectricalResultKeys(s, Destination::Amps, kBeepAtOtherKeys);
}

}  // namespace vlx
