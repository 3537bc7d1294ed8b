#include "electronics/voltage_divider_calc.h"

namespace vlx {

DividerResistors SizeDivider(double supply_volts, double tap_volts, double load_amps) {
  const double bleeder_amps = load_amps * 0.1;
  return {(supply_volts - tap_volts) / (bleeder_amps + load_amps), tap_volts / bleeder_amps};
}

}  // namespace vlx
