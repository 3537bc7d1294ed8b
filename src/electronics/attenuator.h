// Electronics menu item B: attenuator pad design (T, H, PI and O pads),
// shown as a schematic with the resistor values.
#pragma once

#include "toolkit/destination.h"
#include "toolkit/session.h"

namespace vlx {

Destination AttenuatorTopic(Session& s);

}  // namespace vlx
