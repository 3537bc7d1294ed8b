// Electronics items C, D, E and Q: the zener regulator, the ammeter shunt,
// the voltmeter multiplier and the power supply's voltage divider.
#include <array>

#include "commands/calculation_steps.h"
#include "commands/electronics_calculators.h"
#include "electronics/ammeter_shunt.h"
#include "electronics/voltage_divider.h"
#include "electronics/voltmeter_multiplier.h"
#include "electronics/zener.h"

namespace vlx {
namespace {

// Zener regulator.

constexpr auto kZenerParameters = std::to_array<Parameter>({
    {"vin-min", "V", "the lowest D.C. input voltage"},
    {"vin-max", "V", "the highest D.C. input voltage"},
    {"load-min", "A", "the lowest load current (0 for none)"},
    {"load-max", "A", "the highest load current"},
    {"zener", "V", "the zener diode's voltage"},
});
// A design need not fill this whole list: Zener leaves no-load-watts out when the design has no
// such figure.
constexpr auto kZenerResults = std::to_array<Result>({
    {"series", "ohm", "ohm", 0, true},
    {"zener-watts", "W", "W"},
    {"no-load-watts", "W", "W"},
});

// The currents go the screen's way, typed in milliamperes.
std::vector<Computed> Zener(const Inputs& in) {
  ZenerEntries entries;
  entries.vin_min = in.Get("vin-min");
  entries.vin_max = in.Get("vin-max");
  // With kMilli the entry is read in milliamperes, so 0.05 A arrives as 50 before
  // AmpsFromMilliamps turns it back into amperes.
  entries.load_min_a = AmpsFromMilliamps(in.Get("load-min", kMilli));
  entries.load_max_a = AmpsFromMilliamps(in.Get("load-max", kMilli));
  entries.zener_volts = in.Get("zener");
  // A lowest current of 0 stands for no load and is let through; the highest current must differ
  // from 0 before a design is tried.
  if (entries.load_max_a == 0) Refuse("load-max must not be 0");
  const auto design = DesignZenerRegulator(entries);
  // The lines below dereference design, so they rely on Refuse not returning.
  if (!design) Refuse("vin-min is too near zener: the series resistance would be 0");
  std::vector<Computed> results = {{"series", design->series_ohms, kZenerSeriesMask},
                                   {"zener-watts", design->zener_watts, kZenerWattsMask}};
  // The no-load figure is optional within a design that otherwise succeeded, so its absence
  // shortens the results instead of refusing the entries.
  if (design->no_load_watts) {
    results.push_back({"no-load-watts", *design->no_load_watts, kZenerNoLoadWattsMask});
  }
  return results;
}

// Meter currents: the screens ask which kind of meter it is and in which
// unit the new range comes; here the unit is the largest in which the
// current is at least 1, among those the screen offers.

constexpr std::array<int, 3> kMeterUnitScales = {0, kMilli, kMicro};  // in MeterUnit order

// 2 A gives Amps, 0.05 A gives Milliamps and 0.0005 A gives Microamps, as does 0. The default for
// smallest is the last unit, which leaves the choice unrestricted.
MeterUnit UnitFor(double amps, MeterUnit smallest = MeterUnit::Microamps) {
  MeterUnit unit = amps >= 1       ? MeterUnit::Amps
                   : amps >= 0.001 ? MeterUnit::Milliamps
                                   : MeterUnit::Microamps;
  // A higher enumerator is a smaller unit, so this keeps the choice from going below smallest:
  // 0.0005 A with smallest at Milliamps becomes Milliamps and is read as 0.5.
  return static_cast<int>(unit) > static_cast<int>(smallest) ? smallest : unit;
}

// The enumerator's value is the index, so the scales and MeterUnit must keep the same order or
// currents would be read in the wrong multiple.
int ScaleOf(MeterUnit unit) { return kMeterUnitScales[static_cast<int>(unit)]; }

constexpr auto kShuntParameters = std::to_array<Parameter>({
    {"meter", "ohm", "the meter's internal resistance"},
    {"full-scale", "A", "the meter's full-scale current"},
    {"range", "A", "the new full-scale range, not below the meter's"},
});
constexpr auto kShuntResults = std::to_array<Result>({{"shunt", "ohm", "ohm", 0, true}});

// An ammeter offers ranges in amperes, a milliammeter in amperes or
// milliamperes, a microammeter in all three units.
std::vector<Computed> AmmeterShunt(const Inputs& in) {
  const MeterUnit meter_unit = UnitFor(in.Get("full-scale"));
  // The meter's own unit is the limit for the range, so it has to be chosen first.
  const MeterUnit range_unit = UnitFor(in.Get("range"), meter_unit);
  ShuntCurrents currents;
  // Each current goes into the slot of the unit it was read in: a 50 mA meter extended to 2 A puts
  // 50 in the milliampere slot and 2 in the ampere slot.
  currents.full_scale[static_cast<int>(meter_unit)] = in.Get("full-scale", ScaleOf(meter_unit));
  currents.new_range[static_cast<int>(range_unit)] = in.Get("range", ScaleOf(range_unit));
  // Both currents are requested in range_unit because the raw entries can be in different units;
  // compared as stored, 50 mA and 2 A would be 50 against 2.
  if (currents.NewRange(range_unit) < currents.FullScale(range_unit)) {
    Refuse("range must not be below full-scale");
  }
  return {{"shunt", ShuntFor(currents, in.Get("meter")), kShuntResistorMask}};
}

constexpr auto kMultiplierParameters = std::to_array<Parameter>({
    {"meter", "ohm", "the meter's internal resistance"},
    {"volts", "V", "the full-scale voltage wanted"},
    {"full-scale", "A", "the meter's full-scale current"},
});
constexpr auto kMultiplierResults = std::to_array<Result>({{"multiplier", "ohm", "ohm", 0, true}});

// A milliammeter from 1 mA up, a microammeter below.
std::vector<Computed> VoltmeterMultiplier(const Inputs& in) {
  // The current is read in the meter's unit and then divided down to amperes: 0.00005 A is read as
  // 50 microamperes, 0.001 A as 1 milliampere. A current of 1 A or more also takes the milliampere
  // branch.
  const double amps = UnitFor(in.Get("full-scale")) == MeterUnit::Microamps
                          ? in.Get("full-scale", kMicro) / kMicroampsInAnAmp
                          : in.Get("full-scale", kMilli) / kMilliampsInAnAmp;
  return {{"multiplier", MultiplierResistance(in.Get("volts"), amps, in.Get("meter")),
           kMultiplierMask}};
}

// Voltage divider.

constexpr auto kDividerParameters = std::to_array<Parameter>({
    {"supply", "V", "the supply's output voltage E"},
    {"tap", "V", "the voltage wanted at the tap E1"},
    {"load", "A", "the current drawn at the tap I1"},
});
constexpr auto kDividerResults = std::to_array<Result>({
    {"r1", "ohm", "ohm", 0, true},
    {"r2", "ohm", "ohm", 0, true},
});

std::vector<Computed> VoltageDivider(const Inputs& in) {
  // The result r1 is the divider's upper resistor and r2 the lower one; both are in ohms and share
  // one mask.
  const DividerResistors r = SizeDivider(in.Get("supply"), in.Get("tap"), in.Get("load"));
  return {{"r1", r.upper_ohms, kDividerResistanceMask},
          {"r2", r.lower_ohms, kDividerResistanceMask}};
}

// Each entry joins a function to its tables by name: the strings given to in.Get must appear among
// the parameters, and the names of the computed values among the results.
const auto kSupplyAndMeterCalculators = std::to_array<Calculator>({
    {"zener", "Shunt zener regulator: series resistor and zener rating",
     CalculatorMenu::Electronics, 'C', kZenerParameters, kZenerResults, Zener},
    {"ammeter-shunt", "Shunt resistor that extends an ammeter's range", CalculatorMenu::Electronics,
     'D', kShuntParameters, kShuntResults, AmmeterShunt},
    {"voltmeter-multiplier", "Series resistor that makes a meter a voltmeter",
     CalculatorMenu::Electronics, 'E', kMultiplierParameters, kMultiplierResults,
     VoltmeterMultiplier},
    {"voltage-divider", "Power supply voltage divider resistors", CalculatorMenu::Electronics, 'Q',
     kDividerParameters, kDividerResults, VoltageDivider},
});

}  // namespace

// The span refers to an array with static storage, so it stays valid after the call.
std::span<const Calculator> SupplyAndMeterCalculators() { return kSupplyAndMeterCalculators; }

}  // namespace vlx
