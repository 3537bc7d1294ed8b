// Electrical menu item H: the framed table of standard copper sizes and
// their largest currents for the THW group of insulation types.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination WireSizeTableTopic(Session& s);

}  // namespace vlx
