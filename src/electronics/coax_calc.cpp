/*
 * Judges a pair of diameters and computes the impedance in double precision, narrowing to single
 * only at the end; equal diameters pass and give log10(1) = 0.
 */
#include "electronics/coax_calc.h"

#include <cmath>

#include "numbers/single_precision.h"

namespace vlx {

bool CoaxDiametersAccepted(double inner_diameter, double outer_diameter) {
  return inner_diameter <= outer_diameter;
}

float CoaxImpedance(double inner_diameter, double outer_diameter, double dielectric_constant) {
  return ToSingle(std::log10(outer_diameter / inner_diameter) * 138 *
                  (1 / std::sqrt(dielectric_constant)));
}

}  // namespace vlx
