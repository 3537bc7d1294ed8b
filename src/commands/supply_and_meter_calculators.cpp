// Electronics items C, D, E and Q: the zener regulator, the ammeter shunt,
// the voltmeter multiplier and the power supply's voltage divider.
#include <array>

#include "commands/calculation_steps.h"
#include "commands/electronics_calculators.h"
#include "electronics/ammeter_shunt_calc.h"
#include "electronics/voltage_divider_calc.h"
#include "electronics/voltmeter_multiplier_calc.h"
#include "electronics/zener_calc.h"

namespace vlx {
namespace {

// Zener regulator.

enum class ZenerIn { vin_min, vin_max, load_min, load_max, zener };
// The first two are in every answer that is not refused; no_load_watts is there only when the
// design supplies it.
enum class ZenerOut { series, zener_watts, no_load_watts };

constexpr auto kZenerParameters = Parameters<ZenerIn>({
    {ZenerIn::vin_min, {"vin-min", "V", "the lowest D.C. input voltage"}},
    {ZenerIn::vin_max, {"vin-max", "V", "the highest D.C. input voltage"}},
    {ZenerIn::load_min, {"load-min", "A", "the lowest load current (0 for none)"}},
    {ZenerIn::load_max, {"load-max", "A", "the highest load current"}},
    {ZenerIn::zener, {"zener", "V", "the zener diode's voltage"}},
});
constexpr auto kZenerResults = ResultsOf<ZenerOut>({
    {ZenerOut::series,
     {"series", "ohm", "ohm", 0, true, "the zener voltage is above the lowest input voltage"}},
    {ZenerOut::zener_watts, {"zener-watts", "W", "W"}},
    {ZenerOut::no_load_watts, {"no-load-watts", "W", "W"}},
});

// The currents go the screen's way, typed in milliamperes.
Results<ZenerOut> Zener(const Given<ZenerIn>& in) {
  ZenerEntries entries;
  entries.vin_min = in.Get(ZenerIn::vin_min);
  entries.vin_max = in.Get(ZenerIn::vin_max);
  // Both load currents are read scaled to milliamperes and then converted back, so 0.02 A passes
  // through as 20. Reading amperes directly could differ in the last digits from what the screen
  // computes.
  entries.load_min_a = AmpsFromMilliamps(in.Get(ZenerIn::load_min, kMilli));
  entries.load_max_a = AmpsFromMilliamps(in.Get(ZenerIn::load_max, kMilli));
  entries.zener_volts = in.Get(ZenerIn::zener);
  // Tested on the converted current and before the design is made. A load-min of 0 is allowed, as
  // its description says, so it has no such test.
  if (entries.load_max_a == 0) Refuse("load-max must not be 0");
  const auto design = DesignZenerRegulator(entries);
  // The lines below dereference design, so this relies on Refuse not returning.
  if (!design) Refuse("vin-min is too near zener: the series resistance would be 0");
  Results<ZenerOut> results = {{ZenerOut::series, design->series_ohms, kZenerSeriesMask},
                               {ZenerOut::zener_watts, design->zener_watts, kZenerWattsMask}};
  // Where the design gives no such figure the result is left out altogether, so code that reads
  // the results must not count on three entries.
  if (design->no_load_watts) {
    results.push_back({ZenerOut::no_load_watts, *design->no_load_watts, kZenerNoLoadWattsMask});
  }
  return results;
}

// Meter currents: the screens ask which kind of meter it is and in which
// unit the new range comes; here the unit is the largest in which the
// current is at least 1, among those the screen offers.

constexpr std::array<int, 3> kMeterUnitScales = {0, kMilli, kMicro};  // in MeterUnit order

// Picks the unit by size, then limits it to the units the meter offers. 0.05 A gives milliamperes
// and 0.00005 A microamperes, but 0.0005 A with smallest set to Milliamps stays in milliamperes,
// as 0.5. Zero and negative currents fall through to microamperes before the limit applies.
MeterUnit UnitFor(double amps, MeterUnit smallest = MeterUnit::Microamps) {
  MeterUnit unit = amps >= 1       ? MeterUnit::Amps
                   : amps >= 0.001 ? MeterUnit::Milliamps
                                   : MeterUnit::Microamps;
  // Relies on MeterUnit running from the largest unit to the smallest: a higher number is a
  // smaller unit, and one beyond the limit is replaced by the limit.
  return static_cast<int>(unit) > static_cast<int>(smallest) ? smallest : unit;
}

// The unit's number is used as the index, so a new MeterUnit needs an entry in kMeterUnitScales at
// the same position.
int ScaleOf(MeterUnit unit) { return kMeterUnitScales[static_cast<int>(unit)]; }

enum class ShuntIn { meter, full_scale, range };
enum class ShuntOut { shunt };

constexpr auto kShuntParameters = Parameters<ShuntIn>({
    {ShuntIn::meter, {"meter", "ohm", "the meter's internal resistance"}},
    {ShuntIn::full_scale, {"full-scale", "A", "the meter's full-scale current"}},
    {ShuntIn::range, {"range", "A", "the new full-scale range, not below the meter's"}},
});
constexpr auto kShuntResults =
    ResultsOf<ShuntOut>({{ShuntOut::shunt,
                          {"shunt", "ohm", "ohm", 0, true,
                           "a shunt needs a range above the meter's full scale and a meter "
                           "resistance above 0"}}});

// An ammeter offers ranges in amperes, a milliammeter in amperes or
// milliamperes, a microammeter in all three units.
Results<ShuntOut> AmmeterShunt(const Given<ShuntIn>& in) {
  using In = ShuntIn;
  // The meter's unit is settled first because it limits the range's unit. For a 0.001 A meter and
  // a 0.5 A range both are milliamperes, stored as 1 and 500; a 2 A range is stored in amperes as
  // 2.
  const MeterUnit meter_unit = UnitFor(in.Get(In::full_scale));
  const MeterUnit range_unit = UnitFor(in.Get(In::range), meter_unit);
  // One slot of each array is filled, the one for the chosen unit; the other slots keep what
  // ShuntCurrents starts with. The slot and the scale must come from the same unit, or the number
  // would be off by a factor of a thousand or more.
  ShuntCurrents currents;
  currents.full_scale[static_cast<int>(meter_unit)] = in.Get(In::full_scale, ScaleOf(meter_unit));
  currents.new_range[static_cast<int>(range_unit)] = in.Get(In::range, ScaleOf(range_unit));
  // Both currents are asked for in the range's unit, even where the full scale was stored in
  // another, so that like is compared with like.
  if (!NewRangeAccepted(currents.NewRange(range_unit), currents.FullScale(range_unit))) {
    Refuse("range must not be below full-scale");
  }
  return {{ShuntOut::shunt, ShuntFor(currents, in.Get(In::meter)), kShuntResistorMask}};
}

enum class MultiplierIn { meter, volts, full_scale };
enum class MultiplierOut { multiplier };

constexpr auto kMultiplierParameters = Parameters<MultiplierIn>({
    {MultiplierIn::meter, {"meter", "ohm", "the meter's internal resistance"}},
    {MultiplierIn::volts, {"volts", "V", "the full-scale voltage wanted"}},
    {MultiplierIn::full_scale, {"full-scale", "A", "the meter's full-scale current"}},
});
// Two texts, for two ways to have no usable multiplier. A 1000 ohm meter with a full scale of 1 mA
// drops 1 V by itself: wanting 0.5 V is the first case, wanting exactly 1 V the second.
constexpr auto kMultiplierResults =
    ResultsOf<MultiplierOut>({{MultiplierOut::multiplier,
                               {"multiplier", "ohm", "ohm", 0, true,
                                "the meter alone drops more than the voltage wanted at full scale",
                                "the meter alone drops the voltage wanted at full scale"}}});

// A milliammeter from 1 mA up, a microammeter below.
Results<MultiplierOut> VoltmeterMultiplier(const Given<MultiplierIn>& in) {
  using In = MultiplierIn;
  // The current is scaled to the meter's unit and divided back to amperes, so 0.00005 A is handled
  // as 50 microamperes. A full scale of 1 A or more takes the milliampere branch too, since only
  // Microamps is singled out.
  const double amps = UnitFor(in.Get(In::full_scale)) == MeterUnit::Microamps
                          ? in.Get(In::full_scale, kMicro) / kMicroampsInAnAmp
                          : in.Get(In::full_scale, kMilli) / kMilliampsInAnAmp;
  return {{MultiplierOut::multiplier,
           MultiplierResistance(in.Get(In::volts), amps, in.Get(In::meter)), kMultiplierMask}};
}

// Voltage divider.

enum class DividerIn { supply, tap, load };
enum class DividerOut { r1, r2 };

constexpr auto kDividerParameters = Parameters<DividerIn>({
    {DividerIn::supply, {"supply", "V", "the supply's output voltage E"}},
    {DividerIn::tap, {"tap", "V", "the voltage wanted at the tap E1"}},
    {DividerIn::load, {"load", "A", "the current drawn at the tap I1"}},
});
constexpr auto kDividerResults = ResultsOf<DividerOut>({
    {DividerOut::r1,
     {"r1", "ohm", "ohm", 0, true,
      "a divider needs a supply above the tap voltage and a load current above 0"}},
    {DividerOut::r2,
     {"r2", "ohm", "ohm", 0, true, "a divider needs a tap voltage and a load current above 0"}},
});

// Refuses nothing itself, unlike Zener and AmmeterShunt: a divider that cannot be built is
// explained by the texts in kDividerResults.
Results<DividerOut> VoltageDivider(const Given<DividerIn>& in) {
  // The three arguments are plain values passed by position, so swapping supply and tap would
  // compile and give wrong resistors.
  const DividerResistors r =
      SizeDivider(in.Get(DividerIn::supply), in.Get(DividerIn::tap), in.Get(DividerIn::load));
  // r1 is the upper resistor, between the supply and the tap, and r2 the lower one, from the tap
  // down.
  return {{DividerOut::r1, r.upper_ohms, kDividerResistanceMask},
          {DividerOut::r2, r.lower_ohms, kDividerResistanceMask}};
}

constexpr CalculatorMenu kElectronics = CalculatorMenu::Electronics;

// The letters are the menu items, in menu order. Each function is a template argument of Declare,
// so its entry and result enums must be those of the two tables passed with it. The array takes
// its length from the list, so a new calculator needs no count changed.
const auto kSupplyAndMeterCalculators = std::to_array<Calculator>({
    Declare<Zener>("zener", "Shunt zener regulator: series resistor and zener rating",
                   kElectronics, 'C', kZenerParameters, kZenerResults),
    Declare<AmmeterShunt>("ammeter-shunt", "Shunt resistor that extends an ammeter's range",
                          kElectronics, 'D', kShuntParameters, kShuntResults),
    Declare<VoltmeterMultiplier>("voltmeter-multiplier",
                                 "Series resistor that makes a meter a voltmeter", kElectronics,
                                 'E', kMultiplierParameters, kMultiplierResults),
    Declare<VoltageDivider>("voltage-divider", "Power supply voltage divider resistors",
                            kElectronics, 'Q', kDividerParameters, kDividerResults),
});

}  // namespace

// The view stays valid until the program ends, as the array is a namespace-scope constant.
std::span<const Calculator> SupplyAndMeterCalculators() { return kSupplyAndMeterCalculators; }

}  // namespace vlx
