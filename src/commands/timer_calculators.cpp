// The 555 timer of electronics item A, both ways: a design from what the
// circuit should do, as the screen makes it, or the textbook timings of a
// network already built.
#include <array>

#include "commands/calculation_steps.h"
#include "commands/electronics_calculators.h"
#include "electronics/timer555_design.h"

namespace vlx {
namespace {

// The textbook timings of a built 555 network have no screen; these are
// the masks their results are written with.
constexpr std::string_view kDelayMask = "######.######";
// Holds nine digits before the point and three after it, for frequencies in hertz.
constexpr std::string_view kFrequencyMask = "#########.###";
// Two decimals are kept, so a duty cycle of 66.6667 percent is written as 66.67.
constexpr std::string_view kDutyMask = "###.##";

// 555 timer, astable.

constexpr auto kAstableParameters = std::to_array<Parameter>({
    {"frequency", "Hz", "design: the output frequency wanted, at most 200000"},
    {"duty", "%", "design: the duty cycle wanted, above 50"},
    {"c", "F", "the timing capacitor, at least 1n for a design"},
    {"ra", "ohm", "analysis: the resistor from the supply to the discharge pin"},
    {"rb", "ohm", "analysis: the resistor from the discharge pin to the capacitor"},
});
// The list covers both directions: a design fills ra and rb, an analysis fills the other four. The
// resistors are computed in kilohms, which the kKilo scale records.
constexpr auto kAstableResults = std::to_array<Result>({
    {"ra", "ohm", "kohm", kKilo, true},
    {"rb", "ohm", "kohm", kKilo, true},
    {"frequency", "Hz", "Hz"},
    {"duty", "%", "%"},
    {"high", "s", "s"},
    {"low", "s", "s"},
});
constexpr std::string_view kAstableForms =
    "frequency, duty and c (design) or ra, rb and c (analysis)";

// Unlike the design, this reads the capacitor without a scale, in farads, alongside resistors in
// ohms. Positive is applied to all three entries before the timings are worked out.
std::vector<Computed> AstableTimings(const Inputs& in) {
  const AstableTiming t =
      AstableTimingOf(Positive(in, "ra"), Positive(in, "rb"), Positive(in, "c"));
  return {{"frequency", t.frequency_hz, kFrequencyMask},
          {"duty", t.duty_percent, kDutyMask},
          {"high", t.high_seconds, kDelayMask},
          {"low", t.low_seconds, kDelayMask}};
}

std::vector<Computed> Astable(const Inputs& in) {
  // The two forms are matched pair by pair, frequency against ra and duty against rb; c belongs to
  // both forms and so is in neither pair.
  RequireOneForm(in, "frequency", "ra", kAstableForms);
  RequireOneForm(in, "duty", "rb", kAstableForms);
  // Either resistor is enough to choose the analysis, and AstableTimings then asks for both.
  if (in.Has("ra") || in.Has("rb")) return AstableTimings(in);
  const double frequency = in.Get("frequency");
  const double duty = in.Get("duty");
  // The design takes microfarads: 10n is read as 0.01, and 1n as 0.001, the smallest value named
  // in the refusal below.
  const double capacitance_uf = in.Get("c", kMicro);
  // The limits are tested before the design is computed, in the order frequency, duty, capacitor,
  // so with several bad entries the first of these is the one reported.
  if (!AstableFrequencyAccepted(frequency)) {
    Refuse("frequency must be above 0 and at most 200000 Hz");
  }
  if (!AstableDutyAccepted(duty)) Refuse("duty must be above 50 percent");
  if (!AstableCapacitanceAccepted(capacitance_uf)) Refuse("c must be at least 0.001 microfarad");
  const AstableDesign design = DesignAstableFromEntries(frequency, duty, capacitance_uf);
  // The design's values are already in kilohms, as kAstableResults declares, and are passed on
  // unscaled.
  return {{"ra", design.ra_k, kAstableRaMask}, {"rb", design.rb_k, kAstableRbMask}};
}

// 555 timer, monostable.

constexpr auto kMonostableParameters = std::to_array<Parameter>({
    {"delay", "s", "design: the time delay wanted, at least 0.001"},
    {"c", "F", "the timing capacitor, at least 1n for a design"},
    {"r", "ohm", "analysis: the timing resistor"},
});
// Only one of these is returned per run: r from a design, in kilohms, or delay from an analysis,
// in seconds.
constexpr auto kMonostableResults = std::to_array<Result>({
    {"r", "ohm", "kohm", kKilo, true},
    {"delay", "s", "s"},
});

std::vector<Computed> Monostable(const Inputs& in) {
  RequireOneForm(in, "delay", "r", "delay and c (design) or r and c (analysis)");
  // A single pair decides the form here, so the presence of r settles it. The analysis takes r in
  // ohms and c in farads.
  if (in.Has("r")) {
    return {{"delay", MonostableDelaySeconds(Positive(in, "r"), Positive(in, "c")), kDelayMask}};
  }
  const double delay = in.Get("delay");
  // The capacitor is in microfarads from here on, both for the limit and for
  // MonostableResistanceK, while the delay stays in seconds.
  const double capacitance_uf = in.Get("c", kMicro);
  if (!MonostableDelayAccepted(delay)) Refuse("delay must be at least 0.001 s");
  if (!MonostableCapacitanceAccepted(capacitance_uf)) Refuse("c must be at least 0.001 microfarad");
  return {{"r", MonostableResistanceK(delay, capacitance_uf), kMonostableResistanceMask}};
}

// Both entries carry the letter A because they share one screen item; their names tell them apart.
const auto kTimerCalculators = std::to_array<Calculator>({
    {"555-monostable", "555 timer, monostable (time delay): design or delay",
     CalculatorMenu::Electronics, 'A', kMonostableParameters, kMonostableResults, Monostable},
    {"555-astable", "555 timer, astable (oscillator): design or timing",
     CalculatorMenu::Electronics, 'A', kAstableParameters, kAstableResults, Astable},
});

}  // namespace

// The returned span views the static array above and owns nothing, so callers may keep it.
std::span<const Calculator> TimerCalculators() { return kTimerCalculators; }

}  // namespace vlx
