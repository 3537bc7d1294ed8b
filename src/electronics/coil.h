// Single-layer air-core coils, radius and length in inches, inductance in
// microhenries: L = N^2 r^2 / (9 r + 10 l), and the same solved for N.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Item O of the electronics menu: inductance from the coil's dimensions.
Destination CoilInductanceTopic(Session& s);

// Item P of the electronics menu: turns for a known inductance.
Destination CoilTurnsTopic(Session& s);

}  // namespace vlx
