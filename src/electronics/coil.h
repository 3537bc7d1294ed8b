// Single-layer air-core coils, radius and length in inches, inductance in
// microhenries: L = N^2 r^2 / (9 r + 10 l), and the same solved for N.
#pragma once

#include <string_view>

#include "toolkit/session.h"

namespace vlx {

// The masks of the two results.
inline constexpr std::string_view kCoilInductanceMask = "#####,.###";
inline constexpr std::string_view kCoilTurnsMask = "#####,.#";

// Inductance in microhenries of a coil of the given turns.
double CoilInductanceOf(double radius, double length, double turns);
// Turns needed for the inductance; not finite where no coil gives it.
double CoilTurnsFor(double inductance, double radius, double length);

// Item O of the electronics menu: inductance from the coil's dimensions.
Destination CoilInductanceTopic(Session& s);
// Item P of the electronics menu: turns for a known inductance.
Destination CoilTurnsTopic(Session& s);

}  // namespace vlx
