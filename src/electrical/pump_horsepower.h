// Electrical menu item E: the pump horsepower screen, on the calculation of
// electrical/pump_horsepower_calc.h.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination PumpHorsepowerTopic(Session& s);

}  // namespace vlx
