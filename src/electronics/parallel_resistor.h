// The total of up to sixteen resistors in parallel, kept as a running total.
#pragma once

#include "toolkit/session.h"

namespace vlx {

inline constexpr int kMaxParallelResistors = 16;

// The total after one more resistor joins the ones already in parallel.
double AddParallel(double total_before, double added);

// Electronics item I: one entry per row, the total so far beside each from R2 on.
Destination ParallelResistorTopic(Session& s);

}  // namespace vlx
