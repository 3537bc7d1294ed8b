// Electrical menu item H: the framed table of standard copper sizes and
// their largest currents for the THW group of insulation types.
#pragma once

#include "shell/session.h"

namespace vlx {

Destination WireSizeTable(Session& s);

}  // namespace vlx
