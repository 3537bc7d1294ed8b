// Two reference screens of typical full-load motor currents: single-phase
// motors at 115 V and 230 V, three-phase motors at seven voltages.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Electrical menu item R.
Destination SinglePhaseMotorTableTopic(Session& s);
// Electrical menu item S.
Destination ThreePhaseMotorTableTopic(Session& s);

}  // namespace vlx
