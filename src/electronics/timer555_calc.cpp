#include "electronics/timer555_calc.h"

#include <cmath>
#include <numbers>

#include "numbers/round_half_up.h"
#include "numbers/single_precision.h"

namespace vlx {
namespace {

// Ohms as kilohms rounded half up to hundredths. The product comes before
// the division, as the design screen takes it; RoundHalfUp(ohms / 1000, 2)
// divides first and can fall one bit the other side of a half (145 ohms
// gives 0.15 here, 0.14 there).
double KilohmsToHundredths(double ohms) { return std::floor(100 * ohms / 1000 + 0.5) / 100; }

// The duty cycle as typed, in percent, as the fraction the design uses.
double DutyFraction(double duty_percent) { return duty_percent / 100; }

// Microfarads as typed, in farads.
double Farads(double capacitance_uf) { return 0.000001 * capacitance_uf; }

}  // namespace

bool MonostableDelayAccepted(double delay_seconds) { return delay_seconds >= kMinimumDelaySeconds; }

bool MonostableCapacitanceAccepted(double capacitance_uf) {
  return capacitance_uf >= kMinimumCapacitanceUf;
}

bool AstableFrequencyAccepted(double frequency_hz) {
  return frequency_hz > 0 && frequency_hz <= kMaximumFrequencyHz;
}

bool AstableDutyAccepted(double duty_percent) { return DutyFraction(duty_percent) > 0.5; }

bool AstableCapacitanceAccepted(double capacitance_uf) {
  return Farads(capacitance_uf) >= kMinimumCapacitanceF;
}

double MonostableResistanceK(double delay_seconds, double capacitance_uf) {
  return RoundHalfUp(delay_seconds * 1000 / (capacitance_uf * 1.1), 2);
}

AstableDesign DesignAstable(double frequency_hz, double duty_fraction, double capacitance_f) {
  constexpr double ln2 = std::numbers::ln2;
  const double ra = (2 * duty_fraction - 1) / (capacitance_f * ln2 * frequency_hz);
  const double rb = 1 / (ln2 * 2 * capacitance_f * frequency_hz) - ra / 2;
  const float product = ToSingle((2 * rb + ra) * capacitance_f);
  AstableDesign design;
  design.frequency_hz = (1 / ln2) / product;
  design.ra_k = KilohmsToHundredths(ra);
  design.rb_k = KilohmsToHundredths(rb);
  design.duty_percent = 100 * duty_fraction;
  return design;
}

AstableDesign DesignAstableFromEntries(double frequency_hz, double duty_percent,
                                       double capacitance_uf) {
  return DesignAstable(frequency_hz, DutyFraction(duty_percent), Farads(capacitance_uf));
}

double MonostableDelaySeconds(double r_ohms, double c_farads) { return 1.1 * r_ohms * c_farads; }

AstableTiming AstableTimingOf(double ra_ohms, double rb_ohms, double c_farads) {
  constexpr double ln2 = std::numbers::ln2;
  AstableTiming timing;
  timing.high_seconds = ln2 * (ra_ohms + rb_ohms) * c_farads;
  timing.low_seconds = ln2 * rb_ohms * c_farads;
  timing.frequency_hz = 1 / (ln2 * (ra_ohms + 2 * rb_ohms) * c_farads);
  timing.duty_percent = 100 * (ra_ohms + rb_ohms) / (ra_ohms + 2 * rb_ohms);
  return timing;
}

}  // namespace vlx
