/*
 * Asks for a pump's flow, head, specific gravity and efficiency, then prints the horsepower it
 * needs. The entry rules keep all four above zero, and the efficiency at 0.1 or more, before the
 * division runs.
 */
#include "electrical/pump_horsepower.h"

#include "electrical/pump_horsepower_calc.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {

Destination PumpHorsepowerTopic(Session& s) {
  OpenTopicScreen(s, 30, "CALCULATE HORSEPOWER");

  PumpDuty duty;
  duty.gallons_per_minute = AskUntil(s, {3, 21, "Enter Gallons Per Minute of Pump: "},
                                     kPumpFlowRule, Reask::SamePlace());
  duty.head_feet =
      AskUntil(s, {4, 21, "Enter Head of Water in Feet: "}, kPumpHeadRule, Reask::SamePlace());
  duty.specific_gravity = AskUntil(s, {5, 21, "Enter Specific Gravity of Liquid (Water = 1): "},
                                   kSpecificGravityRule, Reask::SamePlace());
  duty.efficiency = AskUntil(s, {6, 21, "Enter Pump Efficiency (.1 to 1): "},
                             kPumpEfficiencyRule, Reask::SamePlace());

  s.PrintAt(8, 1, s.rules.single_line);
  // Kept in a variable because the value also picks its own mask. 100 gallons per minute at 50
  // feet, gravity 1 and efficiency 0.5 give about 2.525.
  const double horsepower = RequiredPumpHorsepower(duty);
  PrintMaskedAt(s, 10, 21, PumpHorsepowerMask(horsepower), horsepower);

  ShowKeyBar(s, kElectricalResultBarMLeft);
  return ElectricalResultKeys(s, Destination::PumpHorsepower, kBeepAtOtherKeys);
}

}  // namespace vlx
