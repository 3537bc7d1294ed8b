// Electronics menu item A: the 555 timer design, monostable or astable,
// with a schematic of the result.
#pragma once

#include "toolkit/destination.h"
#include "toolkit/session.h"

namespace vlx {

Destination Timer555Topic(Session& s);

}  // namespace vlx
