// Resistors in parallel: the running total as each one joins, and the mask
// it is shown with.
#pragma once

#include <string_view>

namespace vlx {

inline constexpr int kMaxParallelResistors = 16;

// An entry of 0 or less ends the list instead of joining it.
inline bool ParallelEntryEndsList(double resistor) { return resistor <= 0; }

// The running total as shown beside each entry from R2 on.
inline constexpr std::string_view kParallelTotalMask = "R total= ########.####";

// The total after one more resistor joins the ones already in parallel.
double AddParallel(double total_before, double added);

}  // namespace vlx
