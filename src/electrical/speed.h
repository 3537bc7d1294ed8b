// Electrical menu item F: the speed sub-menu of five calculations, each
// asking for two values below the sub-menu, on the calculations of
// electrical/speed_calc.h.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination SpeedTopic(Session& s);

}  // namespace vlx
