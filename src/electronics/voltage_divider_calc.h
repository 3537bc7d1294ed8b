// A power supply's voltage divider: the two resistors for a tap voltage
// and the current drawn at the tap, and the mask they are shown with.
#pragma once

#include <string_view>

namespace vlx {

struct DividerResistors {
  double upper_ohms;  // R1
  double lower_ohms;  // R2
};

// The mask of the two resistances.
inline constexpr std::string_view kDividerResistanceMask = "##########,.## OHMS";

// Both resistances; not finite when the load current is zero.
DividerResistors SizeDivider(double supply_volts, double tap_volts, double load_amps);
// The other way round: the tap's voltage with the load current drawn there.
double DividerTapVolts(double supply_volts, double load_amps, const DividerResistors& r);

}  // namespace vlx
