/*
 * Turns flow, head, specific gravity and efficiency into the horsepower a pump needs. The topic
 * collects the four entries in order, computes once, and uses that result both to pick the print
 * mask and to fill it.
 */
#include "electrical/pump_horsepower.h"

#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {

// Efficiency must not be zero; the topic's prompt ensures that. 100 gallons per minute at 50 feet,
// gravity 1 and efficiency 0.5 give 5000 / 1980, about 2.525.
double RequiredPumpHorsepower(double gallons_per_minute, double head_feet,
                              double specific_gravity, double efficiency) {
  return head_feet * gallons_per_minute * specific_gravity / (efficiency * 3960);
}

bool PumpEfficiencyAccepted(double efficiency) { return efficiency >= 0.1 && efficiency <= 1; }

// Exactly 0.001 takes the six-decimal mask. That mask has no places before the point, so it suits
// only results below one.
std::string_view PumpHorsepowerMask(double horsepower) {
  return horsepower > 0.001 ? "Required Horsepower= #####,.###" : "Required Horsepower= .######";
}

Destination PumpHorsepowerTopic(Session& s) {
  OpenTopicScreen(s, 30, "CALCULATE HORSEPOWER");

  const double gallons = AskUntil(s, {3, 21, "Enter Gallons Per Minute of Pump: "}, Above(0),
                                  Reask::SamePlace());
  const double head =
      AskUntil(s, {4, 21, "Enter Head of Water in Feet: "}, Above(0), Reask::SamePlace());
  const double gravity = AskUntil(s, {5, 21, "Enter Specific Gravity of Liquid (Water = 1): "},
                                  Above(0), Reask::SamePlace());
  const double efficiency = AskUntil(s, {6, 21, "Enter Pump Efficiency (.1 to 1): "},
                                     PumpEfficiencyAccepted, Reask::SamePlace());

  s.PrintAt(8, 1, s.rules.single_line);
  const double horsepower = RequiredPumpHorsepower(gallons, head, gravity, efficiency);
  PrintMaskedAt(s, 10, 21, PumpHorsepowerMask(horsepower), horsepower);

  ShowKeyBar(s, kElectricalResultBarMLeft);
  return ElectricalResultKeys(s, Destination::PumpHorsepower, kBeepAtOtherKeys);
}

}  // namespace vlx
