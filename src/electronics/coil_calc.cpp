/*
 * Both formulas share the term 10 l + 9 r, in inches, so for positive dimensions each function
 * undoes the other.
 */
#include "electronics/coil_calc.h"

#include <cmath>

namespace vlx {

double CoilInductanceOf(double radius, double length, double turns) {
  return turns * turns * radius * radius / (length * 10 + radius * 9);
}

double CoilTurnsFor(double inductance, double radius, double length) {
  return std::sqrt((length * 10 + radius * 9) * inductance / (radius * radius));
}

}  // namespace vlx
