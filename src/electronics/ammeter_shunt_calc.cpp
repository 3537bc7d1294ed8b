/*
 * Computes the shunt that widens a meter's range, and the range a given shunt produces. ShuntFor
 * takes the first pairing in kShuntCases with both currents present, brings them to amperes
 * through InAmps and passes them to ShuntResistance.
 */
#include "electronics/ammeter_shunt_calc.h"

#include <array>

namespace vlx {
namespace {

// The pairings, tried in this order.
constexpr std::array<UnitPair, 6> kShuntCases = {{
    {MeterUnit::Amps, MeterUnit::Amps},
    {MeterUnit::Milliamps, MeterUnit::Milliamps},
    {MeterUnit::Microamps, MeterUnit::Milliamps},
    {MeterUnit::Microamps, MeterUnit::Microamps},
    {MeterUnit::Microamps, MeterUnit::Amps},
    {MeterUnit::Milliamps, MeterUnit::Amps},
}};

}  // namespace

bool BothPresent(const ShuntCurrents& currents, UnitPair units) {
  return currents.FullScale(units.full_scale) > 0 && currents.NewRange(units.new_range) > 0;
}

double InAmps(double value, MeterUnit unit) {
  switch (unit) {
    case MeterUnit::Milliamps:
      return value / 1000;
    case MeterUnit::Microamps:
      return value / 1000000;
    case MeterUnit::Amps:
      break;
  }
  return value;
}

double ShuntResistance(double full_scale_amps, double new_range_amps, double meter_ohms) {
  // Both currents must be in amperes: a 1 mA meter of 50 ohms widened to 1 A gives 0.001 * 50 /
  // 0.999, about 0.05 ohms.
  return full_scale_amps * meter_ohms / (new_range_amps - full_scale_amps);
}

double ShuntFor(const ShuntCurrents& currents, double meter_ohms) {
  for (const UnitPair& units : kShuntCases) {
    if (!BothPresent(currents, units)) continue;
    return ShuntResistance(InAmps(currents.FullScale(units.full_scale), units.full_scale),
                           InAmps(currents.NewRange(units.new_range), units.new_range), meter_ohms);
  }
  // Reached when no pairing has both values above zero, for example after a full scale of 0.
  return 0;
}

double ShuntedRangeAmps(double full_scale_amps, double meter_ohms, double shunt_ohms) {
  return full_scale_amps * (meter_ohms + shunt_ohms) / shunt_ohms;
}

}  // namespace vlx
