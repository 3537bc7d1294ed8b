/*
 * Adds the reciprocals and inverts the sum: 6 joined by 3 gives 2.
 */
#include "electronics/parallel_resistor_calc.h"

namespace vlx {

double AddParallel(double total_before, double added) { return 1 / (1 / added + 1 / total_before); }

}  // namespace vlx
