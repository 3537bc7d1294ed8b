// Electrical menu item I: the conduit fill table on the screen.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination ConduitFillTableTopic(Session& s);

}  // namespace vlx
