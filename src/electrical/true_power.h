// Electrical menu item B: the true power screen, on the calculation of
// electrical/true_power_calc.h.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination TruePowerTopic(Session& s);

}  // namespace vlx
