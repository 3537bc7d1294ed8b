/*
 * Maps diagram names to functions that turn parameters into a drawing or a message saying why
 * there is none. Fixed pictures accept no parameters. Timer and pad diagrams look up the
 * calculator of the same name, read the parameters by its rules, run its calculation step and keep
 * the resulting values inside the drawing. Calculation is therefore finished, and any refusal
 * reported, before a Session is drawn on.
 */
#include "commands/diagram_catalog.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "commands/calculator_arguments.h"
#include "commands/calculators.h"
#include "commands/named_entries.h"
#include "commands/pad_calculators.h"
#include "commands/timer_calculators.h"
#include "electrical/motor_diagrams.h"
#include "electrical/transformer_banks.h"
#include "electronics/attenuator_diagrams.h"
#include "electronics/timer555_diagram.h"
#include "electronics/transformer_leads.h"

namespace vlx {
namespace {

// A picture without values: it takes no parameters.
template <void (*Draw)(Session&)>
DrawingOrProblem Fixed(const std::vector<std::string>& parameters) {
  // The picture is a template argument, so each one yields a plain function with the signature the
  // table of diagrams stores. Only the first unwanted parameter is quoted.
  if (!parameters.empty()) return "this diagram takes no parameters, not '" + parameters[0] + "'";
  return Drawing(Draw);
}

// Moves the motor from a function argument to a template argument, which gives the one-parameter
// shape that Fixed requires.
template <Motor M>
void DrawMotor(Session& s) {
  DrawMotorDiagram(s, M);
}

// The bank is bound by reference at compile time, so it must be an object with static storage;
// nothing is copied.
template <const VariantSet& Bank>
void DrawBank(Session& s) {
  DrawTransformerBank(s, Bank);
}

// Reads the parameters of the calculator of the diagram's name and takes
// the calculator's own step from them to the values drawn: what it found,
// or the problem with the parameters or its refusal, in calc's own words.
template <typename In, typename Step>
auto Calculate(std::string_view name, const std::vector<std::string>& parameters, Step step)
    -> std::variant<decltype(step(std::declval<const Given<In>&>())), std::string> {
  const Calculator* calculator = FindCalculator(name);
  if (calculator == nullptr) return "no calculator computes this diagram's values";
  // The name and In are both chosen in this code and not by the user, so a mismatch is a
  // programming error and is thrown rather than returned as a message.
  if (!calculator->ReadsWith<In>()) {
    throw std::logic_error("the drawing reads another calculator's parameters than " +
                           std::string(name) + "'s");
  }
  Inputs inputs(calculator->parameters);
  // This covers only arguments that cannot be read. Values that were read but that the step will
  // not accept come out as a Refusal below.
  if (auto problem = ReadCalculatorArguments(*calculator, parameters, inputs)) return *problem;
  // Only a Refusal becomes a message; any other exception passes on to the caller.
  try {
    return step(Given<In>(inputs));
  } catch (const Refusal& refusal) {
    return refusal.message;
  }
}

// The calculator records whether the resistance was designed, the diagram whether the parts were
// given, hence the negation.
TimerDiagramValues MonostableValues(const MonostableDesigned& m) {
  return {.mode = TimerMode::Monostable,
          .capacitance_uf = m.capacitance_uf,
          .delay_seconds = m.delay_seconds,
          .resistance_k = m.resistance_k,
          .given_parts = !m.designed};
}

// The network holds either a design worked out from frequency and duty or the timing of parts the
// user gave. Both fill the same four values, but given parts keep frequency and duty inside their
// timing, and only they set given_parts to true here.
TimerDiagramValues AstableValues(const AstableFound& found) {
  TimerDiagramValues values{.mode = TimerMode::Astable, .capacitance_uf = found.capacitance_uf};
  if (const auto* design = std::get_if<AstableDesign>(&found.network)) {
    values.ra_k = design->ra_k;
    values.rb_k = design->rb_k;
    values.frequency_hz = design->frequency_hz;
    values.duty_percent = design->duty_percent;
  } else {
    const AstableBuilt& built = std::get<AstableBuilt>(found.network);
    values.ra_k = built.ra_k;
    values.rb_k = built.rb_k;
    values.frequency_hz = built.timing.frequency_hz;
    values.duty_percent = built.timing.duty_percent;
    values.given_parts = true;
  }
  return values;
}

// A drawing of values, or the problem that stopped them.
template <typename Values, typename Draw>
DrawingOrProblem DrawingOf(std::variant<Values, std::string> found, Draw draw) {
  // The problem has to be handled first, since std::get<Values> would throw on a variant that
  // holds the message.
  if (auto* problem = std::get_if<std::string>(&found)) return *problem;
  // The values and the draw function are captured by copy, so the drawing can be run after found
  // and the parameters are gone.
  return Drawing([values = std::get<Values>(found), draw](Session& s) { draw(s, values); });
}

// Here the parameters are read as MonostableIn, and the name must be that of the calculator
// declaring them, or Calculate throws.
DrawingOrProblem MonostableTimer(const std::vector<std::string>& parameters) {
  const auto step = [](const Given<MonostableIn>& in) {
    return MonostableValues(MonostableFrom(in));
  };
  return DrawingOf(Calculate<MonostableIn>("555-monostable", parameters, step), DrawTimerDiagram);
}

DrawingOrProblem AstableTimer(const std::vector<std::string>& parameters) {
  const auto step = [](const Given<AstableIn>& in) { return AstableValues(AstableFrom(in)); };
  return DrawingOf(Calculate<AstableIn>("555-astable", parameters, step), DrawTimerDiagram);
}

// Type is a template argument so that both lambdas can use it without capturing anything. It
// selects the calculation and the schematic, while name selects the calculator whose parameters
// are read.
template <PadType Type>
DrawingOrProblem Pad(std::string_view name, const std::vector<std::string>& parameters) {
  const auto step = [](const Given<PadIn>& in) { return PadFrom(Type, in); };
  const auto draw = [](Session& s, const DesignedPad& pad) {
    DrawPadDiagram(s, Type, pad.entries, pad.design);
  };
  return DrawingOf(Calculate<PadIn>(name, parameters, step), draw);
}

// These four give Pad the signature the table stores. The PadType and the name in each must mean
// the same pad, because Pad does not compare them.
DrawingOrProblem TeePad(const std::vector<std::string>& p) { return Pad<PadType::Tee>("t-pad", p); }
DrawingOrProblem HPad(const std::vector<std::string>& p) { return Pad<PadType::H>("h-pad", p); }
DrawingOrProblem PiPad(const std::vector<std::string>& p) { return Pad<PadType::Pi>("pi-pad", p); }
DrawingOrProblem OPad(const std::vector<std::string>& p) { return Pad<PadType::O>("o-pad", p); }

// The names are what FindDiagram searches for. Those of the timers and pads repeat the calculator
// names passed to Calculate above, so renaming one means changing both.
constexpr auto kDiagrams = std::to_array<DiagramEntry>({
    {"555-monostable",
     "555 timer schematic, monostable, with the designed R (delay, c) or "
     "the delay of a given R (r, c)",
     MonostableTimer},
    {"555-astable",
     "555 timer schematic, astable, with the designed RA and RB (frequency, "
     "duty, c) or the timing of given ones (ra, rb, c)",
     AstableTimer},
    {"t-pad", "T attenuator pad schematic (input, output, attenuation)", TeePad},
    {"h-pad", "H attenuator pad schematic (input, output, attenuation)", HPad},
    {"pi-pad", "PI attenuator pad schematic (input, output, attenuation)", PiPad},
    {"o-pad", "O attenuator pad schematic (input, output, attenuation)", OPad},
    {"transformer-leads", "Power transformer lead colours", Fixed<DrawTransformerLeads>},
    {"universal-motor", "Series universal motor", Fixed<DrawMotor<Motor::Universal>>},
    {"split-phase-motor", "Split-phase induction motor", Fixed<DrawMotor<Motor::SplitPhase>>},
    {"capacitor-start-motor", "Capacitor-start induction motor",
     Fixed<DrawMotor<Motor::CapacitorStart>>},
    {"psc-motor", "Permanent split-capacitor motor", Fixed<DrawMotor<Motor::Psc>>},
    {"shaded-pole-motor", "Shaded-pole induction motor", Fixed<DrawMotor<Motor::ShadedPole>>},
    {"delta-wye", "Transformer bank: delta primary, wye secondary", Fixed<DrawBank<kDeltaWyeBank>>},
    {"delta-delta", "Transformer bank: delta primary and secondary",
     Fixed<DrawBank<kDeltaDeltaBank>>},
    {"open-delta", "Transformer bank: open delta", Fixed<DrawBank<kOpenDeltaBank>>},
});

}  // namespace

// Views the constant table itself, so the span and its entries stay valid for the whole run.
std::span<const DiagramEntry> Diagrams() { return kDiagrams; }

const DiagramEntry* FindDiagram(std::string_view name) { return FindNamed(Diagrams(), name); }

}  // namespace vlx
