// The total of up to sixteen resistors in parallel, kept as a running total.
#pragma once

#include <string_view>

#include "toolkit/session.h"

namespace vlx {

inline constexpr int kMaxParallelResistors = 16;

// The running total as shown beside each entry from R2 on.
inline constexpr std::string_view kParallelTotalMask = "R total= ########.####";

// The total after one more resistor joins the ones already in parallel.
double AddParallel(double total_before, double added);

// Electronics item I: one entry per row, the total so far beside each from R2 on.
Destination ParallelResistorTopic(Session& s);

}  // namespace vlx
