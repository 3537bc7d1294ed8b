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

double Parallel(double a, double b) { return a * b / (a + b); }

// A pad seen as a T or a PI of three resistances, a balanced pad's series
// arm counted in both lines.
struct ThreeArms {
  bool tee;
  double first;   // T: input series; PI: input shunt
  double middle;  // T: shunt; PI: series
  double last;    // T: output series; PI: output shunt
};

ThreeArms ArmsOf(const BuiltPad& pad) {
  const auto& [a, b, c] = pad.arms;
  switch (pad.type) {
    case PadType::Tee:
      return {true, a, c, b};
    case PadType::H:
      return {true, 2 * a, c, 2 * b};
    case PadType::Pi:
      return {false, a, b, c};
    case PadType::O:
      break;
  }
  return {false, a, 2 * b, c};
}

// The impedance at the near end, the far end loaded by load.
double ImpedanceAt(const ThreeArms& n, double near, double far, double load) {
  if (n.tee) return near + Parallel(n.middle, far + load);
  return Parallel(near, n.middle + Parallel(far, load));
}

// The voltage across the load for one volt at the input.
double OutputPerInputVolt(const ThreeArms& n, double load) {
  if (n.tee) {
    const double beyond_series = Parallel(n.middle, n.last + load);
    return beyond_series / (n.first + beyond_series) * load / (n.last + load);
  }
  const double across_load = Parallel(n.last, load);
  return across_load / (n.middle + across_load);
}

}  // namespace

PadBehaviour PadBetween(const BuiltPad& pad, double source_ohms, double load_ohms) {
  const ThreeArms n = ArmsOf(pad);
  PadBehaviour b;
  b.input_ohms = ImpedanceAt(n, n.first, n.last, load_ohms);
  b.output_ohms = ImpedanceAt(n, n.last, n.first, source_ohms);
  const double v_out = OutputPerInputVolt(n, load_ohms);
  b.loss_db = 10 * std::log10((1 / b.input_ohms) / (v_out * v_out / load_ohms));
  return b;
}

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
