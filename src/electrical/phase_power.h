// Electrical menu items C and D: the watts and the amps screens, both phase
// systems side by side, on the calculations of electrical/phase_power_calc.h.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination WattsTopic(Session& s);
Destination AmpsTopic(Session& s);

}  // namespace vlx
