#include "electronics/voltage_divider_calc.h"

namespace vlx {

DividerResistors SizeDivider(double supply_volts, double tap_volts, double load_amps) {
  const double bleeder_amps = load_amps * 0.1;
  return {(supply_volts - tap_volts) / (bleeder_amps + load_amps), tap_volts / bleeder_amps};
}

double DividerTapVolts(double supply_volts, double load_amps, const DividerResistors& r) {
  // What flows in through R1 leaves through R2 and the load.
  return (supply_volts / r.upper_ohms - load_amps) / (1 / r.upper_ohms + 1 / r.lower_ohms);
}

}  // namespace vlx
