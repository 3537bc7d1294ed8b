// Electrical menu items C and D: the real power of a load, and the line
// current of a motor, for single-phase and three-phase supplies side by side.
#pragma once

#include "toolkit/session.h"

namespace vlx {

inline constexpr double kThreePhaseFactor = 1.732;
inline constexpr double kWattsPerHorsepower = 746;
inline constexpr double kWattsPerKilowatt = 1000;

double SinglePhaseWatts(double volts, double amps, double power_factor);
double ThreePhaseWatts(double volts, double amps, double power_factor);
// Line current of a motor of the given output in horsepower.
double SinglePhaseAmps(double horsepower, double volts, double power_factor, double efficiency);
double ThreePhaseAmps(double horsepower, double volts, double power_factor, double efficiency);

Destination WattsTopic(Session& s);
Destination AmpsTopic(Session& s);

}  // namespace vlx
