// The 555 timer of electronics item A, both ways: a design from what the
// circuit should do, as the screen makes it, or the textbook timings of a
// network already built.
#include <array>

#include "commands/calculation_steps.h"
#include "commands/electronics_calculators.h"
#include "commands/timer_calculators.h"

namespace vlx {
namespace {

// The textbook timings of a built 555 network have no screen: they are
// written in engineering form.

// 555 timer, astable.

constexpr auto kAstableParameters = Parameters<AstableIn>({
    {AstableIn::frequency,
     {"frequency", "Hz", "design: the output frequency wanted, at most 200000"}},
    {AstableIn::duty, {"duty", "%", "design: the duty cycle wanted, above 50"}},
    {AstableIn::c, {"c", "F", "the timing capacitor, at least 1n for a design"}},
    {AstableIn::ra, {"ra", "ohm", "analysis: the resistor from the supply to the discharge pin"}},
    {AstableIn::rb,
     {"rb", "ohm", "analysis: the resistor from the discharge pin to the capacitor"}},
});
// In the standard circuit the duty cycle is (RA + RB) / (RA + 2 RB): equal resistors give 2/3,
// about 67 %. RA therefore shrinks to nothing as the duty nears 50 % and RB as it nears 100 %, and
// above 100 % RB would be negative, which is what the messages tell the user.
constexpr auto kAstableResults = ResultsOf<AstableOut>({
    {AstableOut::ra,
     {"ra", "ohm", "kohm", kKilo, true,
      "the duty cycle is too near 50 % for this frequency and capacitor"}},
    {AstableOut::rb,
     {"rb", "ohm", "kohm", kKilo, true, "no astable circuit has a duty cycle above 100 %",
      "the duty cycle is 100 %, or too near it for this frequency and capacitor"}},
    {AstableOut::frequency, {"frequency", "Hz", "Hz"}},
    {AstableOut::duty, {"duty", "%", "%"}},
    {AstableOut::high, {"high", "s", "s"}},
    {AstableOut::low, {"low", "s", "s"}},
});
// Shared by the two RequireOneForm calls in AstableFrom, so both name the same two forms.
constexpr std::string_view kAstableForms =
    "frequency, duty and c (design) or ra, rb and c (analysis)";

Results<AstableOut> Astable(const Given<AstableIn>& in) {
  const AstableFound found = AstableFrom(in);
  // The alternative held by the variant tells which way AstableFrom went. A design fills in two of
  // the six results, an analysis the other four.
  if (const auto* design = std::get_if<AstableDesign>(&found.network)) {
    return {{AstableOut::ra, design->ra_k, kAstableRaMask},
            {AstableOut::rb, design->rb_k, kAstableRbMask}};
  }
  const AstableTiming& t = std::get<AstableBuilt>(found.network).timing;
  return {Unmasked(AstableOut::frequency, t.frequency_hz),
          Unmasked(AstableOut::duty, t.duty_percent), Unmasked(AstableOut::high, t.high_seconds),
          Unmasked(AstableOut::low, t.low_seconds)};
}

// 555 timer, monostable.

constexpr auto kMonostableParameters = Parameters<MonostableIn>({
    {MonostableIn::delay, {"delay", "s", "design: the time delay wanted, at least 0.001"}},
    {MonostableIn::c, {"c", "F", "the timing capacitor, at least 1n for a design"}},
    {MonostableIn::r, {"r", "ohm", "analysis: the timing resistor"}},
});
constexpr auto kMonostableResults = ResultsOf<MonostableOut>({
    {MonostableOut::r,
     {"r", "ohm", "kohm", kKilo, true, "c is too large for so short a delay"}},
    {MonostableOut::delay, {"delay", "s", "s"}},
});

Results<MonostableOut> Monostable(const Given<MonostableIn>& in) {
  const MonostableDesigned m = MonostableFrom(in);
  // The resistance is already in kilo-ohms and goes out under the screen's mask; the computed
  // delay below has no screen and so no mask.
  if (m.designed) return {{MonostableOut::r, m.resistance_k, kMonostableResistanceMask}};
  return {Unmasked(MonostableOut::delay, m.delay_seconds)};
}

constexpr CalculatorMenu kElectronics = CalculatorMenu::Electronics;

const auto kTimerCalculators = std::to_array<Calculator>({
    Declare<Monostable>("555-monostable", "555 timer, monostable (time delay): design or delay",
                        kElectronics, 'A', kMonostableParameters, kMonostableResults),
    Declare<Astable>("555-astable", "555 timer, astable (oscillator): design or timing",
                     kElectronics, 'A', kAstableParameters, kAstableResults),
});

}  // namespace

// Fills in all the fields either way, so that a drawing can label the delay, C and R without
// knowing which of them was computed. Throughout, C is in microfarads and R in kilo-ohms.
MonostableDesigned MonostableFrom(const Given<MonostableIn>& in) {
  using In = MonostableIn;
  RequireOneForm(in, In::delay, In::r, "delay and c (design) or r and c (analysis)");
  if (in.Has(In::r)) {
    // The timing is computed from base units, ohms and farads, while the fields returned next hold
    // the same entries rescaled: 10k is 10 and 100n is 0.1.
    const double delay = MonostableDelaySeconds(Positive(in, In::r), Positive(in, In::c));
    // The fields are filled by position and the first three are all doubles, so a swapped pair
    // would still compile.
    return {delay, in.Get(In::c, kMicro), in.Get(In::r, kKilo), false};
  }
  const double delay = in.Get(In::delay);
  const double capacitance_uf = in.Get(In::c, kMicro);
  // The limits are checked before the design is computed, on the values in the units the screen
  // asks for: a capacitor of 1n arrives here as 0.001, the smallest the message allows.
  if (!MonostableDelayAccepted(delay)) Refuse("delay must be at least 0.001 s");
  if (!MonostableCapacitanceAccepted(capacitance_uf)) Refuse("c must be at least 0.001 microfarad");
  return {delay, capacitance_uf, MonostableResistanceK(delay, capacitance_uf), true};
}

AstableFound AstableFrom(const Given<AstableIn>& in) {
  using In = AstableIn;
  // Each design entry is paired with the resistor that takes its place in an analysis, frequency
  // with ra and duty with rb, so both pairs have to be checked.
  RequireOneForm(in, In::frequency, In::ra, kAstableForms);
  RequireOneForm(in, In::duty, In::rb, kAstableForms);
  // Either resistor alone selects the analysis, which then reads ra, rb and c.
  if (in.Has(In::ra) || in.Has(In::rb)) {
    const AstableTiming timing =
        AstableTimingOf(Positive(in, In::ra), Positive(in, In::rb), Positive(in, In::c));
    // Kept in kilo-ohms, like the resistors of a design, so that both alternatives of the variant
    // use the same unit.
    const AstableBuilt built{in.Get(In::ra, kKilo), in.Get(In::rb, kKilo), timing};
    return {in.Get(In::c, kMicro), built};
  }
  const double frequency = in.Get(In::frequency);
  // The duty cycle is a percentage, not a fraction: 60 means 60 %.
  const double duty = in.Get(In::duty);
  const double capacitance_uf = in.Get(In::c, kMicro);
  if (!AstableFrequencyAccepted(frequency)) {
    Refuse("frequency must be above 0 and at most 200000 Hz");
  }
  if (!AstableDutyAccepted(duty)) Refuse("duty must be above 50 percent");
  if (!AstableCapacitanceAccepted(capacitance_uf)) Refuse("c must be at least 0.001 microfarad");
  // The design goes into the variant as AstableDesign, the alternative that Astable tests for.
  return {capacitance_uf, DesignAstableFromEntries(frequency, duty, capacitance_uf)};
}

std::span<const Calculator> TimerCalculators() { return kTimerCalculators; }

}  // namespace vlx
