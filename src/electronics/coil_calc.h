// Single-layer air-core coils: the inductance from the turns, the turns
// from the inductance, and the masks they are shown with.
#pragma once

#include <string_view>

namespace vlx {

// The masks of the two results.
inline constexpr std::string_view kCoilInductanceMask = "#####,.###";
inline constexpr std::string_view kCoilTurnsMask = "#####,.#";

// Inductance in microhenries of a coil of the given turns.
double CoilInductanceOf(double radius, double length, double turns);
// Turns needed for the inductance; not finite where no coil gives it.
double CoilTurnsFor(double inductance, double radius, double length);

}  // namespace vlx
