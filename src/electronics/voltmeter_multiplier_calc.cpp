/*
 * The two functions are inverses: 10 V, 0.001 A and 100 ohms give 9900 ohms, which gives back 10
 * V.
 */
#include "electronics/voltmeter_multiplier_calc.h"

namespace vlx {

double MultiplierResistance(double full_scale_volts, double full_scale_amps, double meter_ohms) {
  return (full_scale_volts - full_scale_amps * meter_ohms) / full_scale_amps;
}

double MultipliedRangeVolts(double full_scale_amps, double meter_ohms, double multiplier_ohms) {
  return full_scale_amps * (meter_ohms + multiplier_ohms);
}

}  // namespace vlx
