#include "electronics/attenuator_calc.h"

#include <cmath>

#include "numbers/round_half_up.h"
#include "numbers/single_precision.h"

namespace vlx {
namespace {

// The quantities both pad families are built from.
struct PadTerms {
  double a;      // (1 + K) / (K - 1), K the power ratio
  double b;      // s / (K - 1), s the voltage ratio
  float m;       // the geometric mean of the impedances
  double p_in;   // the PI network's input shunt factor
  double p_out;  // the PI network's output shunt factor
};

// A PI network's shunt beside an impedance Z is Z times this factor, with
// two_s_ratio = 2s * sqrt(Z / Z_other). Each side needs its own: the input
// shunt is formed with sqrt(Zin / Zout), the output shunt with its inverse.
// The factor turns negative below the least loss the impedance ratio allows.
double PiShuntFactor(double k, double two_s_ratio) { return (k - 1) / ((k - two_s_ratio) + 1); }

PadTerms TermsFor(const PadEntries& e) {
  const double k = std::pow(10.0, e.attenuation_db / 10);
  const double s = std::sqrt(k);
  const float q = std::sqrt(e.input_ohms / e.output_ohms);
  PadTerms terms;
  terms.a = (1 + k) / (k - 1);
  terms.b = s / (k - 1);
  terms.m = std::sqrt(e.input_ohms * e.output_ohms);
  terms.p_in = PiShuntFactor(k, 2 * s * q);
  terms.p_out = PiShuntFactor(k, 2 * s / q);
  return terms;
}

// An arm rounded half up to tenths of an ohm, in single precision.
float RoundedArm(double ohms) { return ToSingle(RoundHalfUp(ohms, 1)); }

bool Buildable(float arm) { return std::isfinite(arm) && arm >= 0; }

std::optional<PadDesign> TeeFamily(const PadEntries& e, const PadTerms& t, int split) {
  PadDesign d;
  d.series_in = RoundedArm((e.input_ohms * t.a - 2 * t.m * t.b) / split);
  d.series_out = RoundedArm((e.output_ohms * t.a - 2 * t.m * t.b) / split);
  d.shunt_arm = RoundedArm(2 * t.m * t.b);
  if (!Buildable(d.series_in) || !Buildable(d.series_out) || !Buildable(d.shunt_arm)) {
    return std::nullopt;
  }
  return d;
}

std::optional<PadDesign> PiFamily(const PadEntries& e, const PadTerms& t, int split) {
  PadDesign d;
  d.shunt_in = RoundedArm(t.p_in * e.input_ohms);
  d.series_arm = RoundedArm(t.m / (2 * t.b) / split);
  d.shunt_out = RoundedArm(t.p_out * e.output_ohms);
  if (!Buildable(d.shunt_in) || !Buildable(d.series_arm) || !Buildable(d.shunt_out)) {
    return std::nullopt;
  }
  return d;
}

}  // namespace

std::optional<PadDesign> DesignPad(PadType type, const PadEntries& entries) {
  if (!(entries.attenuation_db > 0 && entries.input_ohms > 0 && entries.output_ohms > 0)) {
    return std::nullopt;
  }
  const PadTerms terms = TermsFor(entries);
  switch (type) {
    case PadType::Tee:
      return TeeFamily(entries, terms, 1);
    case PadType::H:
      return TeeFamily(entries, terms, 2);
    case PadType::Pi:
      return PiFamily(entries, terms, 1);
    case PadType::O:
      return PiFamily(entries, terms, 2);
  }
  return std::nullopt;
}

}  // namespace vlx
