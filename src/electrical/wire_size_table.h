// Electrical menu item H: the framed table of standard copper sizes and
// their largest currents for the THW group of insulation types.
#pragma once

#include <string>
#include <vector>

#include "shell/session.h"

namespace vlx {

// The table's body lines: gauge sizes on the left, MCM sizes on the right,
// as many lines as the longer column needs.
std::vector<std::string> WireSizeTableLines();

Destination WireSizeTable(Session& s);

}  // namespace vlx
