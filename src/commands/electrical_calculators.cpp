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

// The value of a parameter when it passes the screen's test for it; a
// refusal that names it and the rule otherwise.
double Checked(const Inputs& in, std::string_view name, EntryRule test, std::string_view rule) {
  const double value = in.Get(name);
  if (!test(value)) Refuse(std::string(name) + " must be " + std::string(rule));
  return value;
}

// The value of a parameter the calculation takes above 0.
double CheckedAboveZero(const Inputs& in, std::string_view name, EntryRule test) {
  return Checked(in, name, test, "above 0");
}

// True power.

constexpr auto kTruePowerParameters = std::to_array<Parameter>({
    {"volts", "V", "the load's voltage"},
    {"amps", "A", "the load's current"},
    {"pf", "", "the power factor, at least 0.1; leave it out to give the resistance"},
    {"resistance", "ohm", "the load's resistance, when the power factor is not known"},
});
constexpr auto kTruePowerResults = std::to_array<Result>({
    {"apparent-power", "VA", "VA"},
    {"true-power", "W", "W"},
    {"power-factor", "%", "%"},
});

std::vector<Computed> TruePower(const Inputs& in) {
  LoadEntries load = {.volts = CheckedAboveZero(in, "volts", kLoadVoltsRule),
                      .amps = CheckedAboveZero(in, "amps", kLoadAmpsRule)};
  RequireOneForm(in, "pf", "resistance", "pf or resistance");
  load.power_factor = GivenOrZero(in, "pf");
  load.resistance = GivenOrZero(in, "resistance");
  const std::optional<PowerOfLoad> power = PowerOfLoadFrom(load);
  if (!power) Refuse("pf must be at least 0.1, or else resistance above 0");
  return {{"apparent-power", power->apparent_power, kApparentPowerMask},
          {"true-power", power->true_power, kTruePowerMask},
          {"power-factor", power->power_factor_percent, kPowerFactorPercentMask}};
}

// Watts and amps, single- and three-phase.

constexpr auto kWattsParameters = std::to_array<Parameter>({
    {"volts", "V", "the supply voltage"},
    {"amps", "A", "the line current"},
    {"pf", "", "the power factor, 0.1 to 1"},
});
constexpr auto kWattsResults = std::to_array<Result>({
    {"watts", "W", "W"},
    {"kilowatts", "W", "kW", kKilo},
});

constexpr auto kAmpsParameters = std::to_array<Parameter>({
    {"hp", "", "the motor's output in horsepower"},
    {"volts", "V", "the supply voltage"},
    {"pf", "", "the power factor, 0.1 to 1"},
    {"efficiency", "", "the motor's efficiency, 0.1 to 1"},
});
constexpr auto kAmpsResults = std::to_array<Result>({{"amps", "A", "A"}});

double PhaseRatio(const Inputs& in, std::string_view name) {
  return Checked(in, name, kPhaseRatioRule, "from 0.1 to 1");
}

template <const PhaseSystem& system>
std::vector<Computed> Watts(const Inputs& in) {
  const LoadOnSupply load = {.volts = CheckedAboveZero(in, "volts", kSupplyVoltsRule),
                             .amps = CheckedAboveZero(in, "amps", kLoadCurrentRule),
                             .power_factor = PhaseRatio(in, "pf")};
  const PhaseWatts watts = WattsOf(system, load);
  return {{"watts", watts.watts, system.watts_mask},
          {"kilowatts", watts.kilowatts, system.kilowatts_mask}};
}

template <const PhaseSystem& system>
std::vector<Computed> Amps(const Inputs& in) {
  const MotorOnSupply motor = {.horsepower = CheckedAboveZero(in, "hp", kMotorHorsepowerRule),
                               .volts = CheckedAboveZero(in, "volts", kSupplyVoltsRule),
                               .power_factor = PhaseRatio(in, "pf"),
                               .efficiency = PhaseRatio(in, "efficiency")};
  return {{"amps", LineAmpsOf(system, motor), system.amps_mask}};
}

// Pump horsepower.

constexpr auto kPumpParameters = std::to_array<Parameter>({
    {"gpm", "", "the flow in US gallons per minute"},
    {"head", "", "the head in feet"},
    {"gravity", "", "the liquid's specific gravity (water is 1)"},
    {"efficiency", "", "the pump's efficiency, 0.1 to 1"},
});
constexpr auto kPumpResults = std::to_array<Result>({{"hp", "hp", "hp"}});

std::vector<Computed> PumpHorsepower(const Inputs& in) {
  const PumpDuty duty = {
      .gallons_per_minute = CheckedAboveZero(in, "gpm", kPumpFlowRule),
      .head_feet = CheckedAboveZero(in, "head", kPumpHeadRule),
      .specific_gravity = CheckedAboveZero(in, "gravity", kSpecificGravityRule),
      .efficiency = Checked(in, "efficiency", kPumpEfficiencyRule, "from 0.1 to 1")};
  const double horsepower = RequiredPumpHorsepower(duty);
  return {{"hp", horsepower, PumpHorsepowerMask(horsepower)}};
}

// Speed, frequency, poles and slip: each calculation of the screen's
// sub-menu on its own, with its two entries' names and rules.

struct SpeedWords {
  std::string_view first;
  std::string_view first_rule;
  std::string_view second;
  std::string_view second_rule;
  std::string_view result;
};

constexpr std::array<SpeedWords, 5> kSpeedWords = {{
    {"poles", "at least 1", "frequency", "at least 1 Hz", "rpm"},
    {"poles", "at least 1", "rpm", "above 0", "frequency"},
    {"frequency", "at least 1 Hz", "sync-rpm", "above 0", "poles"},
    {"sync-rpm", "above 0", "full-load-rpm", "above 0 and at most sync-rpm", "slip"},
    {"sync-rpm", "above 0", "slip", "from 1 to 100 percent", "full-load-rpm"},
}};

// Parameters that more than one of the five calculations takes.
constexpr Parameter kPoles{"poles", "", "the number of poles (or engine cylinders)"};
constexpr Parameter kSupplyFrequency{"frequency", "Hz", "the supply frequency"};
constexpr Parameter kSyncRpm{"sync-rpm", "", "the synchronous speed in revolutions per minute"};

constexpr auto kRpmParameters = std::to_array<Parameter>({kPoles, kSupplyFrequency});
constexpr auto kFrequencyParameters = std::to_array<Parameter>({
    kPoles,
    {"rpm", "", "the speed in revolutions per minute"},
});
constexpr auto kPolesParameters = std::to_array<Parameter>({kSupplyFrequency, kSyncRpm});
constexpr auto kSlipParameters = std::to_array<Parameter>({
    kSyncRpm,
    {"full-load-rpm", "", "the full-load speed, at most the synchronous speed"},
});
constexpr auto kFullLoadParameters = std::to_array<Parameter>({
    kSyncRpm,
    {"slip", "%", "the slip, 1 to 100 percent"},
});

constexpr auto kRpmResults = std::to_array<Result>({{"rpm", "rpm", "rpm"}});
constexpr auto kFrequencyResults = std::to_array<Result>({{"frequency", "Hz", "Hz"}});
constexpr auto kPolesResults = std::to_array<Result>({{"poles", "", ""}});
constexpr auto kSlipResults = std::to_array<Result>({{"slip", "%", "%"}});
constexpr auto kFullLoadResults = std::to_array<Result>({{"full-load-rpm", "rpm", "rpm"}});

// The entry of a speed calculation, refused by the screen's own test.
double SpeedEntryValue(const Inputs& in, std::string_view name, SpeedRule test, double earlier,
                       std::string_view rule) {
  const double value = in.Get(name);
  if (!test(value, earlier)) Refuse(std::string(name) + " must be " + std::string(rule));
  return value;
}

template <std::size_t Choice>
std::vector<Computed> Speed(const Inputs& in) {
  const SpeedCalculation& calculation = kSpeedCalculations[Choice];
  const SpeedWords& words = kSpeedWords[Choice];
  const double first = SpeedEntryValue(in, words.first, calculation.first, 0, words.first_rule);
  const double second =
      SpeedEntryValue(in, words.second, calculation.second, first, words.second_rule);
  return {{words.result, calculation.answer(first, second), calculation.mask}};
}

// Conductor size.

constexpr auto kConductorParameters = std::to_array<Parameter>({
    {"amps", "A", "the current the conductor must carry"},
});
constexpr auto kConductorResults = std::to_array<Result>({
    {"thw-size", "", ""},
    {"tw-size", "", ""},
});

// A group's size in words, or the screen's message above its largest rating.
Computed SizeResult(std::string_view name, const InsulationGroup& group, double amps) {
  const ConductorAnswer answer = ConductorFor(group, amps);
  std::string_view text = answer.text;
  if (answer.is_size) text.remove_prefix(text.find_first_not_of(' '));
  return {name, 0, {}, ShownWords{std::string(text), answer.is_size}};
}

std::vector<Computed> ConductorSize(const Inputs& in) {
  const double amps = CheckedAboveZero(in, "amps", kConductorAmpsRule);
  return {SizeResult("thw-size", kThwGroup, amps), SizeResult("tw-size", kTwGroup, amps)};
}

constexpr CalculatorMenu kElectrical = CalculatorMenu::Electrical;

const auto kElectricalCalculators = std::to_array<Calculator>({
    {"true-power", "True power: apparent power, true power and power factor of a load", kElectrical,
     'B', kTruePowerParameters, kTruePowerResults, TruePower},
    {"watts-1phase", "Single-phase watts and kilowatts", kElectrical, 'C', kWattsParameters,
     kWattsResults, Watts<kSinglePhase>},
    {"watts-3phase", "Three-phase watts and kilowatts", kElectrical, 'C', kWattsParameters,
     kWattsResults, Watts<kThreePhase>},
    {"amps-1phase", "Single-phase line current of a motor", kElectrical, 'D', kAmpsParameters,
     kAmpsResults, Amps<kSinglePhase>},
    {"amps-3phase", "Three-phase line current of a motor", kElectrical, 'D', kAmpsParameters,
     kAmpsResults, Amps<kThreePhase>},
    {"pump-hp", "Horsepower a pump requires", kElectrical, 'E', kPumpParameters, kPumpResults,
     PumpHorsepower},
    {"rpm", "Speed from the frequency and the poles (or cylinders)", kElectrical, 'F',
     kRpmParameters, kRpmResults, Speed<0>},
    {"frequency", "Frequency from the speed and the poles (or cylinders)", kElectrical, 'F',
     kFrequencyParameters, kFrequencyResults, Speed<1>},
    {"poles", "Poles (or cylinders) required for a frequency at a synchronous speed", kElectrical,
     'F', kPolesParameters, kPolesResults, Speed<2>},
    {"slip", "Percent slip from the synchronous and full-load speeds", kElectrical, 'F',
     kSlipParameters, kSlipResults, Speed<3>},
    {"full-load-rpm", "Full-load speed from the synchronous speed and the slip", kElectrical, 'F',
     kFullLoadParameters, kFullLoadResults, Speed<4>},
    {"conductor-size", "Smallest copper conductor for a current, THW and TW groups", kElectrical,
     'G', kConductorParameters, kConductorResults, ConductorSize},
});

}  // namespace

std::span<const Calculator> ElectricalCalculators() {
  // Item A is the electronics menu's conversion on the electrical screen.
  static const std::vector<Calculator> all = [] {
    std::vector<Calculator> calculators = {ElectricalMenuTemperature()};
    calculators.insert(calculators.end(), kElectricalCalculators.begin(),
                       kElectricalCalculators.end());
    return calculators;
  }();
  return all;
}

}  // namespace vlx
