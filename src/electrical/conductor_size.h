// Electrical menu item G: the conductor size screen, both insulation groups
// one below the other, on the calculation of electrical/conductor_size_calc.h.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination ConductorSizeTopic(Session& s);

}  // namespace vlx
