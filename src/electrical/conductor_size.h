// Electrical menu item G: the smallest copper conductor for a current, for
// the THW and the TW groups of insulation types.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination ConductorSizeTopic(Session& s);

}  // namespace vlx
