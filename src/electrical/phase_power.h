// Electrical menu items C and D: the real power of a load, and the line
// current of a motor, for single-phase and three-phase supplies side by side.
#pragma once

#include <string_view>

#include "toolkit/session.h"

namespace vlx {

inline constexpr double kThreePhaseFactor = 1.732;
inline constexpr double kWattsPerHorsepower = 746;
inline constexpr double kWattsPerKilowatt = 1000;

// The result lines of the two screens.
inline constexpr std::string_view kSinglePhaseWattsMask = "Single Phase Watts= #########,";
inline constexpr std::string_view kSinglePhaseKilowattsMask = "Single Phase Kilowatts= ######,.###";
inline constexpr std::string_view kThreePhaseWattsMask = "Three Phase Watts= #########,";
inline constexpr std::string_view kThreePhaseKilowattsMask = "Three Phase Kilowatts= ######,.###";
inline constexpr std::string_view kSinglePhaseAmpsMask = "Single Phase Amps= #####,.###";
inline constexpr std::string_view kThreePhaseAmpsMask = "Three Phase Amps= #####,.###";

// A power factor or an efficiency is taken from 0.1 to 1.
bool PhaseRatioAccepted(double ratio);

double SinglePhaseWatts(double volts, double amps, double power_factor);
double ThreePhaseWatts(double volts, double amps, double power_factor);
// Line current of a motor of the given output in horsepower.
double SinglePhaseAmps(double horsepower, double volts, double power_factor, double efficiency);
double ThreePhaseAmps(double horsepower, double volts, double power_factor, double efficiency);

Destination WattsTopic(Session& s);
Destination AmpsTopic(Session& s);

}  // namespace vlx
