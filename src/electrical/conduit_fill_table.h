// Electrical menu item I: the largest number of type TW conductors of each
// size allowed in conduit from 1/2 to 3 inches.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination ConduitFillTableTopic(Session& s);

}  // namespace vlx
