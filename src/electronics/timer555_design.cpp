/*
 * Sizes the resistors of a timer's two circuits with plain closed formulas, keeping no state. Zero
 * capacitance, delay aside, or zero frequency would divide by zero.
 */
#include "electronics/timer555_design.h"

#include <cmath>
#include <numbers>

#include "numbers/round_half_up.h"
#include "numbers/single_precision.h"

namespace vlx {

double MonostableResistanceK(double delay_seconds, double capacitance_uf) {
  return RoundHalfUp(delay_seconds * 1000 / (capacitance_uf * 1.1), 2);
}

AstableDesign DesignAstable(double frequency_hz, double duty_fraction, double capacitance_f) {
  constexpr double ln2 = std::numbers::ln2;
  const double ra = (2 * duty_fraction - 1) / (capacitance_f * ln2 * frequency_hz);
  // RA + 2 RB is 1 / (ln 2 C f), so RB is half of that less half of RA; at duty 1 it comes to 0.
  const double rb = 1 / (ln2 * 2 * capacitance_f * frequency_hz) - ra / 2;
  const float product = ToSingle((2 * rb + ra) * capacitance_f);
  AstableDesign design;
  design.frequency_hz = (1 / ln2) / product;
  // 4567 ohms gives 456.7, then 457, then 4.57 K.
  design.ra_k = std::floor(100 * ra / 1000 + 0.5) / 100;
  design.rb_k = std::floor(100 * rb / 1000 + 0.5) / 100;
  design.duty_percent = 100 * duty_fraction;
  return design;
}

}  // namespace vlx
