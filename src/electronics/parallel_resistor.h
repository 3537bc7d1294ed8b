// The total of up to sixteen resistors in parallel, kept as a running total.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Electronics item I: one entry per row, the total so far beside each from R2 on.
Destination ParallelResistorTopic(Session& s);

}  // namespace vlx
