/*
 * Two screens that ask for a load's or a motor's values, then print the single-phase answer above
 * the three-phase one. Each topic fills a local struct entry by entry, and nothing is calculated
 * until every entry has passed its rule, so the calculations need no checks of their own. Both
 * systems are worked from the same entries, and the topic ends by returning what the result keys
 * give.
 */
#include "electrical/phase_power.h"

#include <string_view>

#include "electrical/phase_power_calc.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

// The phase sign of the titles is code page 437 character 233.
constexpr std::string_view kWattsTitle = "CALCULATE 1 \xE9 AND 3 \xE9 WATTS / KW";
// The space after \xE9 must stay: a hex escape takes in every hex digit that follows, so an A
// directly after it would become part of the character.
constexpr std::string_view kAmpsTitle = "CALCULATE 1 \xE9 AND 3 \xE9 AMPS";

// One phase system's watts and kilowatts, on two rows from column 30.
void ShowWatts(Session& s, int row, const PhaseSystem& system, const LoadOnSupply& load) {
  // The kilowatts come from the full watts value, not from the printed one. 230 V, 10 A and 0.8 on
  // three phases give 3186.88 W and 3.18688 kW.
  const PhaseWatts watts = WattsOf(system, load);
  PrintMaskedAt(s, row, 30, system.watts_mask, watts.watts);
  PrintMaskedAt(s, row + 1, 30, system.kilowatts_mask, watts.kilowatts);
}

}  // namespace

Destination WattsTopic(Session& s) {
  OpenTopicScreen(s, 24, kWattsTitle);
  LoadOnSupply load;
  load.volts = AskUntil(s, {3, 30, "Enter Volts: "}, kSupplyVoltsRule, Reask::SamePlace());
  load.amps = AskUntil(s, {5, 30, "Enter Amps:  "}, kLoadCurrentRule, Reask::SamePlace());
  load.power_factor = AskUntil(s, {7, 30, "Enter Power Factor (.1 to 1): "}, kPhaseRatioRule,
                               Reask::SamePlace());

  RuleRow9(s);
  // Each call fills two rows, 11 and 12 here and 17 and 18 below, which leaves row 15 free for the
  // dividing rule.
  ShowWatts(s, 11, kSinglePhase, load);
  s.PrintAt(15, 1, s.rules.single_line);
  ShowWatts(s, 17, kThreePhase, load);

  BlankBottomBar(s);
  ShowKeyBar(s, kElectricalResultBarMLeft);
  return ElectricalResultKeys(s, Destination::Watts, kBeepAtOtherKeys);
}

Destination AmpsTopic(Session& s) {
  OpenTopicScreen(s, 27, kAmpsTitle);
  MotorOnSupply motor;
  motor.horsepower = AskUntil(s, {3, 27, "Enter Motor Horsepower: "}, kMotorHorsepowerRule,
                              Reask::SamePlace());
  motor.volts = AskUntil(s, {4, 27, "Enter Volts: "}, kSupplyVoltsRule, Reask::SamePlace());
  motor.power_factor = AskUntil(s, {5, 27, "Enter Power Factor (.1 to 1): "}, kPhaseRatioRule,
                                Reask::Blank(45));
  motor.efficiency = AskUntil(s, {6, 27, "Enter Efficiency (.1 to 1): "}, kPhaseRatioRule,
                              Reask::Blank(45));

  s.PrintAt(8, 1, s.rules.single_line);
  // 10 horsepower at 230 V, power factor 0.8 and efficiency 0.9 give about 45.048 A here and
  // 26.009 A on three phases.
  PrintMaskedAt(s, 10, 27, kSinglePhase.amps_mask, LineAmpsOf(kSinglePhase, motor));
  s.PrintAt(13, 1, s.rules.single_line);
  PrintMaskedAt(s, 15, 27, kThreePhase.amps_mask, LineAmpsOf(kThreePhase, motor));

  ShowKeyBar(s, kElectricalResultBarMRight);
  return ElectricalResultKeys(s, Destination::Amps, kBeepAtOtherKeys);
}

}  // namespace vlx
