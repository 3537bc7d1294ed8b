// Power-supply voltage divider: R1 from the supply E down to the tap E1,
// R2 from the tap to ground, with a bleeder current of a tenth of the load.
#pragma once

#include <string_view>

#include "toolkit/session.h"

namespace vlx {

struct DividerResistors {
  double upper_ohms;  // R1
  double lower_ohms;  // R2
};

// The mask of the two resistances.
inline constexpr std::string_view kDividerResistanceMask = "##########,.## OHMS";

// Both resistances; not finite when the load current is zero.
DividerResistors SizeDivider(double supply_volts, double tap_volts, double load_amps);

// Item Q of the electronics menu.
Destination VoltageDividerTopic(Session& s);

}  // namespace vlx
