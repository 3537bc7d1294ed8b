/*
 * Declares the calculators of the electrical menu and the functions behind them. Each function
 * takes the given values by id, has them tested, passes them to a calculation and returns the
 * answers with the masks that format them. The ids of the In and Out enums tie a function to its
 * parameter and result tables, so all of these change together. Refuse ends a calculation: the
 * code after it relies on the tested value being good. ElectricalCalculators puts the temperature
 * conversion in front of the calculators declared here.
 */
#include "commands/electrical_calculators.h"

#include <array>
#include <string>
#include <vector>

#include "commands/calculation_steps.h"
#include "commands/electronics_calculators.h"
#include "electrical/conductor_size_calc.h"
#include "electrical/phase_power_calc.h"
#include "electrical/pump_horsepower_calc.h"
#include "electrical/speed_calc.h"
#include "electrical/true_power_calc.h"
#include "numbers/entry_rule.h"

namespace vlx {
namespace {

// The value when it passes the calculation's rule; a refusal in the rule's words otherwise.
template <typename In>
double CheckedBy(const Given<In>& in, In id, const EntryRule& rule) {
  // The test and its wording come from the same rule, so a refusal describes the limit that was
  // really applied.
  return Checked(in, id, rule.accepts, rule.words);
}

// True power.

enum class TruePowerIn { volts, amps, pf, resistance };
enum class TruePowerOut { apparent_power, true_power, power_factor };

// All four are listed, but a call gives only one of pf and resistance; TruePower enforces that,
// not this table.
constexpr auto kTruePowerParameters = Parameters<TruePowerIn>({
    {TruePowerIn::volts, {"volts", "V", "the load's voltage"}},
    {TruePowerIn::amps, {"amps", "A", "the load's current"}},
    {TruePowerIn::pf,
     {"pf", "", "the power factor, at least 0.1; leave it out to give the resistance"}},
    {TruePowerIn::resistance,
     {"resistance", "ohm", "the load's resistance, when the power factor is not known"}},
});
constexpr auto kTruePowerResults = ResultsOf<TruePowerOut>({
    {TruePowerOut::apparent_power, {"apparent-power", "VA", "VA"}},
    {TruePowerOut::true_power, {"true-power", "W", "W"}},
    {TruePowerOut::power_factor, {"power-factor", "%", "%"}},
});

// Volts and amps have rules of their own and are tested first. The power factor and the resistance
// are two ways to describe the same load, so they are judged together by PowerOfLoadFrom.
Results<TruePowerOut> TruePower(const Given<TruePowerIn>& in) {
  using In = TruePowerIn;
  LoadEntries load = {.volts = CheckedBy(in, In::volts, kLoadVoltsRule),
                      .amps = CheckedBy(in, In::amps, kLoadAmpsRule)};
  RequireOneForm(in, In::pf, In::resistance, "pf or resistance");
  // The form left out goes in as 0: with pf=0.8 the load carries power_factor 0.8 and resistance
  // 0.
  load.power_factor = GivenOrZero(in, In::pf);
  load.resistance = GivenOrZero(in, In::resistance);
  const std::optional<PowerOfLoad> power = PowerOfLoadFrom(load);
  // An empty answer does not say which form was at fault, so the message gives the limit of each.
  // The lines below dereference power and need this test before them.
  if (!power) Refuse("pf must be at least 0.1, or else resistance above 0");
  return {{TruePowerOut::apparent_power, power->apparent_power, kApparentPowerMask},
          {TruePowerOut::true_power, power->true_power, kTruePowerMask},
          {TruePowerOut::power_factor, power->power_factor_percent, kPowerFactorPercentMask}};
}

// Watts and amps, single- and three-phase.

enum class WattsIn { volts, amps, pf };
enum class WattsOut { watts, kilowatts };

constexpr auto kWattsParameters = Parameters<WattsIn>({
    {WattsIn::volts, {"volts", "V", "the supply voltage"}},
    {WattsIn::amps, {"amps", "A", "the line current"}},
    {WattsIn::pf, {"pf", "", "the power factor, 0.1 to 1"}},
});
// The second row has W as its unit and kW as the unit shown, with kKilo between them: an answer of
// 1.5 stands for 1500 W. Watts must therefore return that row already in kilowatts.
constexpr auto kWattsResults = ResultsOf<WattsOut>({
    {WattsOut::watts, {"watts", "W", "W"}},
    {WattsOut::kilowatts, {"kilowatts", "W", "kW", kKilo}},
});

enum class AmpsIn { hp, volts, pf, efficiency };
enum class AmpsOut { amps };

// Power factor and efficiency are ratios, not percentages: 85 percent is given as 0.85.
constexpr auto kAmpsParameters = Parameters<AmpsIn>({
    {AmpsIn::hp, {"hp", "", "the motor's output in horsepower"}},
    {AmpsIn::volts, {"volts", "V", "the supply voltage"}},
    {AmpsIn::pf, {"pf", "", "the power factor, 0.1 to 1"}},
    {AmpsIn::efficiency, {"efficiency", "", "the motor's efficiency, 0.1 to 1"}},
});
constexpr auto kAmpsResults = ResultsOf<AmpsOut>({{AmpsOut::amps, {"amps", "A", "A"}}});

// The phase system is a template argument because Declare takes the finished function as one,
// leaving no room for a run-time parameter. Both systems share the tables above; the system also
// supplies the masks, so single-phase and three-phase answers can be formatted differently.
template <const PhaseSystem& system>
Results<WattsOut> Watts(const Given<WattsIn>& in) {
  // Members in braces are evaluated in the order written, so with several bad values the refusal
  // is about the first one: volts, then amps, then pf.
  const LoadOnSupply load = {.volts = CheckedBy(in, WattsIn::volts, kSupplyVoltsRule),
                             .amps = CheckedBy(in, WattsIn::amps, kLoadCurrentRule),
                             .power_factor = CheckedBy(in, WattsIn::pf, kPhaseRatioRule)};
  const PhaseWatts watts = WattsOf(system, load);
  return {{WattsOut::watts, watts.watts, system.watts_mask},
          {WattsOut::kilowatts, watts.kilowatts, system.kilowatts_mask}};
}

template <const PhaseSystem& system>
Results<AmpsOut> Amps(const Given<AmpsIn>& in) {
  // Power factor and efficiency go through the same rule, as both are ratios with the same range.
  const MotorOnSupply motor = {
      .horsepower = CheckedBy(in, AmpsIn::hp, kMotorHorsepowerRule),
      .volts = CheckedBy(in, AmpsIn::volts, kSupplyVoltsRule),
      .power_factor = CheckedBy(in, AmpsIn::pf, kPhaseRatioRule),
      .efficiency = CheckedBy(in, AmpsIn::efficiency, kPhaseRatioRule)};
  return {{AmpsOut::amps, LineAmpsOf(system, motor), system.amps_mask}};
}

// Pump horsepower.

enum class PumpIn { gpm, head, gravity, efficiency };
enum class PumpOut { hp };

constexpr auto kPumpParameters = Parameters<PumpIn>({
    {PumpIn::gpm, {"gpm", "", "the flow in US gallons per minute"}},
    {PumpIn::head, {"head", "", "the head in feet"}},
    {PumpIn::gravity, {"gravity", "", "the liquid's specific gravity (water is 1)"}},
    {PumpIn::efficiency, {"efficiency", "", "the pump's efficiency, 0.1 to 1"}},
});
constexpr auto kPumpResults = ResultsOf<PumpOut>({{PumpOut::hp, {"hp", "hp", "hp"}}});

Results<PumpOut> PumpHorsepower(const Given<PumpIn>& in) {
  const PumpDuty duty = {
      .gallons_per_minute = CheckedBy(in, PumpIn::gpm, kPumpFlowRule),
      .head_feet = CheckedBy(in, PumpIn::head, kPumpHeadRule),
      .specific_gravity = CheckedBy(in, PumpIn::gravity, kSpecificGravityRule),
      .efficiency = CheckedBy(in, PumpIn::efficiency, kPumpEfficiencyRule)};
  // Kept in a variable because it is needed twice: as the answer, and to choose the mask, which
  // depends on the size of the number.
  const double horsepower = RequiredPumpHorsepower(duty);
  return {{PumpOut::hp, horsepower, PumpHorsepowerMask(horsepower)}};
}

// Speed, frequency, poles and slip: each calculation of the screen's
// sub-menu on its own, with its two entries' rules.

// The two entries of every speed calculation, and its one result.
enum class SpeedIn { first, second };
// Named by position rather than by meaning, so that the one Speed template can serve five
// calculations with different quantities.
enum class SpeedOut { result };

// Only the words of the rules. The tests themselves are in kSpeedCalculations, so a limit changed
// there needs its wording changed here.
struct SpeedRules {
  std::string_view first;
  std::string_view second;
};

// Indexed by SpeedChoice, in step with kSpeedCalculations: speed, frequency, poles, slip,
// full-load speed. A row out of place would still compile but refuse a value with another
// calculation's words.
constexpr std::array<SpeedRules, 5> kSpeedRules = {{
    {"at least 1", "at least 1 Hz"},
    {"at least 1", "above 0"},
    {"at least 1 Hz", "above 0"},
    {"above 0", "above 0 and at most sync-rpm"},
    {"above 0", "from 1 to 100 percent"},
}};

// Parameters that more than one of the five calculations takes.
constexpr Parameter kPoles{"poles", "", "the number of poles (or engine cylinders)"};
constexpr Parameter kSupplyFrequency{"frequency", "Hz", "the supply frequency"};
constexpr Parameter kSyncRpm{"sync-rpm", "", "the synchronous speed in revolutions per minute"};

// In this table and the four below, first and second decide which argument of the calculation's
// answer a value becomes, so swapping the ids swaps the arguments.
constexpr auto kRpmParameters =
    Parameters<SpeedIn>({{SpeedIn::first, kPoles}, {SpeedIn::second, kSupplyFrequency}});
constexpr auto kFrequencyParameters = Parameters<SpeedIn>({
    {SpeedIn::first, kPoles},
    {SpeedIn::second, {"rpm", "", "the speed in revolutions per minute"}},
});
constexpr auto kPolesParameters =
    Parameters<SpeedIn>({{SpeedIn::first, kSupplyFrequency}, {SpeedIn::second, kSyncRpm}});
// The synchronous speed has to be first, because the limit on the full-load speed depends on it
// and only the second test sees the other entry.
constexpr auto kSlipParameters = Parameters<SpeedIn>({
    {SpeedIn::first, kSyncRpm},
    {SpeedIn::second, {"full-load-rpm", "", "the full-load speed, at most the synchronous speed"}},
});
// Slip is a percentage here, not a ratio: 3 means 3 percent.
constexpr auto kFullLoadParameters = Parameters<SpeedIn>({
    {SpeedIn::first, kSyncRpm},
    {SpeedIn::second, {"slip", "%", "the slip, 1 to 100 percent"}},
});

constexpr auto kRpmResults = ResultsOf<SpeedOut>({{SpeedOut::result, {"rpm", "rpm", "rpm"}}});
constexpr auto kFrequencyResults =
    ResultsOf<SpeedOut>({{SpeedOut::result, {"frequency", "Hz", "Hz"}}});
constexpr auto kPolesResults = ResultsOf<SpeedOut>({{SpeedOut::result, {"poles", "", ""}}});
constexpr auto kSlipResults = ResultsOf<SpeedOut>({{SpeedOut::result, {"slip", "%", "%"}}});
constexpr auto kFullLoadResults =
    ResultsOf<SpeedOut>({{SpeedOut::result, {"full-load-rpm", "rpm", "rpm"}}});

// The entry of a speed calculation, refused by the screen's own test.
double SpeedEntryValue(const Given<SpeedIn>& in, SpeedIn id, SpeedRule test, double earlier,
                       std::string_view rule) {
  // The test gets the entry before this one as well. For slip with sync-rpm 1800 and full-load-rpm
  // 1900, the second call tests 1900 against 1800 and refuses it as not "at most sync-rpm".
  const double value = in.Get(id);
  // The name comes from the parameter table, since the id says only first or second.
  if (!test(value, earlier)) Refuse(in.Name(id) + " must be " + std::string(rule));
  return value;
}

// One function for each choice, picking its tests, formula and mask from kSpeedCalculations and
// its wording from kSpeedRules.
template <SpeedChoice Choice>
Results<SpeedOut> Speed(const Given<SpeedIn>& in) {
  const SpeedCalculation& calculation = kSpeedCalculations[Choice];
  const SpeedRules& rules = kSpeedRules[Choice];
  // The first entry has none before it and is tested with 0 in that place. It must pass before the
  // second, whose test uses it as a limit.
  const double first = SpeedEntryValue(in, SpeedIn::first, calculation.first, 0, rules.first);
  const double second =
      SpeedEntryValue(in, SpeedIn::second, calculation.second, first, rules.second);
  return {{SpeedOut::result, calculation.answer(first, second), calculation.mask}};
}

// Conductor size.

enum class ConductorIn { amps };
enum class ConductorOut { thw_size, tw_size };

constexpr auto kConductorParameters = Parameters<ConductorIn>({
    {ConductorIn::amps, {"amps", "A", "the current the conductor must carry"}},
});
constexpr auto kConductorResults = ResultsOf<ConductorOut>({
    {ConductorOut::thw_size, {"thw-size", "", ""}},
    {ConductorOut::tw_size, {"tw-size", "", ""}},
});

// A group's size in words, or the screen's message above its largest rating.
ComputedAs<ConductorOut> SizeResult(ConductorOut id, const InsulationGroup& group, double amps) {
  // The answer is text in either case: a conductor size, or a message when the current is beyond
  // the group; is_size tells which.
  const ConductorAnswer answer = ConductorFor(group, amps);
  std::string_view text = answer.text;
  // Sizes can be padded with leading blanks, which are dropped here; a message stays as it is.
  // This relies on a size's text holding something other than blanks.
  if (answer.is_size) text.remove_prefix(text.find_first_not_of(' '));
  // The number 0 and the empty mask only fill their places, since the words are the result.
  // is_size goes along so that a message can be told from a size.
  return {id, 0, {}, ShownWords{std::string(text), answer.is_size}};
}

// The groups are looked up separately for the same current, so one can give a size while the other
// gives its message.
Results<ConductorOut> ConductorSize(const Given<ConductorIn>& in) {
  const double amps = CheckedBy(in, ConductorIn::amps, kConductorAmpsRule);
  return {SizeResult(ConductorOut::thw_size, kThwGroup, amps),
          SizeResult(ConductorOut::tw_size, kTwGroup, amps)};
}

constexpr CalculatorMenu kElectrical = CalculatorMenu::Electrical;

// In menu order, from item B on. Calculators with the same letter belong to the same menu item:
// the five speed calculations all sit under F. The tables in a row must use the id types of its
// function.
const auto kElectricalCalculators = std::to_array<Calculator>({
    Declare<TruePower>("true-power",
                       "True power: apparent power, true power and power factor of a load",
                       kElectrical, 'B', kTruePowerParameters, kTruePowerResults),
    Declare<Watts<kSinglePhase>>("watts-1phase", "Single-phase watts and kilowatts", kElectrical, 'C',
                          kWattsParameters, kWattsResults),
    Declare<Watts<kThreePhase>>("watts-3phase", "Three-phase watts and kilowatts", kElectrical, 'C',
                         kWattsParameters, kWattsResults),
    Declare<Amps<kSinglePhase>>("amps-1phase", "Single-phase line current of a motor", kElectrical, 'D',
                         kAmpsParameters, kAmpsResults),
    Declare<Amps<kThreePhase>>("amps-3phase", "Three-phase line current of a motor", kElectrical, 'D',
                        kAmpsParameters, kAmpsResults),
    Declare<PumpHorsepower>("pump-hp", "Horsepower a pump requires", kElectrical, 'E',
                            kPumpParameters, kPumpResults),
    Declare<Speed<kRpmChoice>>("rpm", "Speed from the frequency and the poles (or cylinders)", kElectrical,
                      'F', kRpmParameters, kRpmResults),
    Declare<Speed<kFrequencyChoice>>("frequency", "Frequency from the speed and the poles (or cylinders)",
                      kElectrical, 'F', kFrequencyParameters, kFrequencyResults),
    Declare<Speed<kPolesChoice>>("poles",
                      "Poles (or cylinders) required for a frequency at a synchronous speed",
                      kElectrical, 'F', kPolesParameters, kPolesResults),
    Declare<Speed<kSlipChoice>>("slip", "Percent slip from the synchronous and full-load speeds",
                      kElectrical, 'F', kSlipParameters, kSlipResults),
    Declare<Speed<kFullLoadChoice>>("full-load-rpm", "Full-load speed from the synchronous speed and the slip",
                      kElectrical, 'F', kFullLoadParameters, kFullLoadResults),
    Declare<ConductorSize>("conductor-size",
                           "Smallest copper conductor for a current, THW and TW groups",
                           kElectrical, 'G', kConductorParameters, kConductorResults),
});

}  // namespace

// The list is put together on the first call and not changed afterwards, so the returned span
// stays valid for the rest of the program.
std::span<const Calculator> ElectricalCalculators() {
  // Item A is the electronics menu's conversion on the electrical screen.
  static const std::vector<Calculator> all = [] {
    // The conversion is defined with the electronics calculators and copied in here; it goes first
    // because the list is in menu order.
    std::vector<Calculator> calculators = {ElectricalMenuTemperature()};
    calculators.insert(calculators.end(), kElectricalCalculators.begin(),
                       kElectricalCalculators.end());
    return calculators;
  }();
  return all;
}

}  // namespace vlx
