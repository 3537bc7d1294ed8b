// The series resistor that makes a current meter a voltmeter, and the
// mask it is shown with.
#pragma once

#include <string_view>

namespace vlx {

// The meter kinds' current units in an ampere.
inline constexpr double kMilliampsInAnAmp = 1000;
inline constexpr double kMicroampsInAnAmp = 1000000;

// The result line.
inline constexpr std::string_view kMultiplierMask = "Multiplier resistor must be #########";

// The series resistance for full_scale_volts across a meter of meter_ohms
// that reads full_scale_amps at full scale: (V - I * Rm) / I.
double MultiplierResistance(double full_scale_volts, double full_scale_amps, double meter_ohms);
// The other way round: the full-scale voltage with a multiplier, I * (Rm + R).
double MultipliedRangeVolts(double full_scale_amps, double meter_ohms, double multiplier_ohms);

}  // namespace vlx
