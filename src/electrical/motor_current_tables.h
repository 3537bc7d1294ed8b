// Two reference screens of typical full-load motor currents: single-phase
// motors at 115 V and 230 V, three-phase motors at seven voltages. The
// values are shown as written, never used as numbers.
#pragma once

#include "shell/session.h"

namespace vlx {

// Electrical menu item R.
Destination SinglePhaseMotorTable(Session& s);
// Electrical menu item S.
Destination ThreePhaseMotorTable(Session& s);

}  // namespace vlx
