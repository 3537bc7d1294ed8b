// Decibels from a ratio of voltages or currents, or of powers.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Electronics item F: pick the kind of ratio, type both values, read the result.
Destination DecibelTopic(Session& s);

}  // namespace vlx
