/*
 * Maps each diagram name to a function that checks the parameters and returns either a ready
 * Drawing or a problem as text. Fixed pictures refuse parameters. Timer and pad diagrams first run
 * the calculator of the same name, so its rules and messages apply, and then gather the values to
 * be labelled. Those values are copied into the Drawing, which can therefore run later, on
 * whatever session it is given, without the parameters.
 */
#include "commands/diagram_catalog.h"

#include <array>

#include "commands/calc_command.h"
#include "commands/calculation_steps.h"
#include "commands/calculators.h"
#include "commands/named_entries.h"
#include "electrical/motor_diagrams.h"
#include "electrical/transformer_banks.h"
#include "electronics/attenuator_design.h"
#include "electronics/attenuator_diagrams.h"
#include "electronics/timer555_design.h"
#include "electronics/timer555_diagram.h"
#include "electronics/transformer_leads.h"
#include "numbers/single_precision.h"

namespace vlx {
namespace {

// A picture without values: it takes no parameters.
template <void (*Draw)(Session&)>
DrawingOrProblem Fixed(const std::vector<std::string>& parameters) {
  // Only the first unwanted parameter is quoted.
  if (!parameters.empty()) return "this diagram takes no parameters, not '" + parameters[0] + "'";
  return Drawing(Draw);
}

// Taking the motor as a template argument gives each one its own function of a Session alone, the
// form Fixed needs for its own template argument.
template <Motor M>
void DrawMotor(Session& s) {
  DrawMotorDiagram(s, M);
}

// Binds the bank at compile time for the same reason as DrawMotor does the motor.
template <const VariantSet& Bank>
void DrawBank(Session& s) {
  DrawTransformerBank(s, Bank);
}

// What the calculator of the diagram's name made of the parameters.
struct Calculated {
  Inputs inputs;
  std::vector<Computed> results;

  // A result in the unit its screen shows it in.
  double Result(std::string_view name) const {
    // A name the calculation did not return gives 0 and no error, so the names asked for must
    // match the calculator's exactly.
    for (const Computed& result : results) {
      if (result.name == name) return result.screen_value;
    }
    return 0;
  }
};

// Reads the parameters and runs the calculator: what it computed, or the
// problem with the parameters or its refusal, in calc's own words.
std::variant<Calculated, std::string> Calculate(std::string_view name,
                                                const std::vector<std::string>& parameters) {
  const Calculator* calculator = FindCalculator(name);
  if (calculator == nullptr) return "no calculator computes this diagram's values";
  Calculated calculated;
  // The inputs are filled in place and kept beside the results, since the drawings label both what
  // was given and what was computed.
  if (auto problem = ReadCalculatorInputs(*calculator, parameters, calculated.inputs)) {
    return *problem;
  }
  try {
    // Turning the Refusal into text here lets the prepare functions report every refused
    // calculation through their return value.
    calculated.results = calculator->calculate(calculated.inputs);
  } catch (const Refusal& refusal) {
    return refusal.message;
  }
  return calculated;
}

// The monostable drawing: a design from the delay, or a given R's delay.
TimerDiagramValues MonostableValues(const Calculated& c) {
  // The drawing needs both R and the delay: the one given is read from the inputs, the other from
  // the results. Inputs are scaled to the drawing's units, so 0.00001 F becomes 10 microfarads,
  // while Result("r") is used unscaled and must already be in kilo-ohms. These reads lie outside
  // Calculate's try block, so they count on the calculation having required the same names.
  TimerDiagramValues values{.mode = TimerMode::Monostable};
  values.capacitance_uf = c.inputs.Get("c", kMicro);
  if (c.inputs.Has("r")) {
    values.resistance_k = c.inputs.Get("r", kKilo);
    values.delay_seconds = c.Result("delay");
  } else {
    values.delay_seconds = c.inputs.Get("delay");
    values.resistance_k = c.Result("r");
  }
  return values;
}

// The astable drawing: the screen's design with the frequency and duty it
// gives back, or given RA and RB with their frequency and duty.
TimerDiagramValues AstableValues(const Calculated& c) {
  TimerDiagramValues values{.mode = TimerMode::Astable};
  values.capacitance_uf = c.inputs.Get("c", kMicro);
  // The presence of ra alone selects the form; rb is then read as well, and Get would throw if it
  // were absent.
  if (c.inputs.Has("ra")) {
    values.ra_k = c.inputs.Get("ra", kKilo);
    values.rb_k = c.inputs.Get("rb", kKilo);
    values.frequency_hz = c.Result("frequency");
    values.duty_percent = c.Result("duty");
    return values;
  }
  // The design is worked out again from the entries because the drawing takes RA, RB, frequency
  // and duty together from one AstableDesign. The frequency and duty shown are the design's, not
  // the ones typed.
  const AstableDesign design = DesignAstableFromEntries(
      c.inputs.Get("frequency"), c.inputs.Get("duty"), values.capacitance_uf);
  values.ra_k = design.ra_k;
  values.rb_k = design.rb_k;
  values.frequency_hz = design.frequency_hz;
  values.duty_percent = design.duty_percent;
  return values;
}

template <TimerMode Mode>
DrawingOrProblem Timer(const std::vector<std::string>& parameters) {
  // Picks both the calculator and the function that reads its results, which have to agree on
  // parameter and result names.
  constexpr bool kAstable = Mode == TimerMode::Astable;
  auto calculated = Calculate(kAstable ? "555-astable" : "555-monostable", parameters);
  if (auto* problem = std::get_if<std::string>(&calculated)) return *problem;
  const Calculated& c = std::get<Calculated>(calculated);
  const TimerDiagramValues values = kAstable ? AstableValues(c) : MonostableValues(c);
  // Captured by value: calculated is gone by the time the Drawing runs.
  return Drawing([values](Session& s) { DrawTimerDiagram(s, values); });
}

// The name must be that of the calculator for the same pad Type, because its acceptance of the
// entries is what the design below relies on.
template <PadType Type>
DrawingOrProblem Pad(std::string_view name, const std::vector<std::string>& parameters) {
  auto calculated = Calculate(name, parameters);
  if (auto* problem = std::get_if<std::string>(&calculated)) return *problem;
  // A reference into calculated, so it is used only within this function; the Drawing gets copies
  // of entries and design instead.
  const Inputs& in = std::get<Calculated>(calculated).inputs;
  // The entries as the pad screen keeps them; the calculator has accepted them.
  const PadEntries entries{ToSingle(in.Get("input")), ToSingle(in.Get("output")),
                           in.Get("attenuation")};
  // Dereferenced without a test, which holds only while the calculator refuses every set of
  // entries that has no design.
  const PadDesign design = *DesignPad(Type, entries);
  return Drawing([entries, design](Session& s) { DrawPadDiagram(s, Type, entries, design); });
}

// A table row's prepare function receives only the parameters, so these wrappers supply the
// calculator name and the pad type.
DrawingOrProblem TeePad(const std::vector<std::string>& p) { return Pad<PadType::Tee>("t-pad", p); }
DrawingOrProblem HPad(const std::vector<std::string>& p) { return Pad<PadType::H>("h-pad", p); }
DrawingOrProblem PiPad(const std::vector<std::string>& p) { return Pad<PadType::Pi>("pi-pad", p); }
DrawingOrProblem OPad(const std::vector<std::string>& p) { return Pad<PadType::O>("o-pad", p); }

// Rows are listed in this order by Diagrams(). For the timers and pads the name also has to exist
// as a calculator. The array has static storage, so spans and entry pointers into it stay valid.
constexpr auto kDiagrams = std::to_array<DiagramEntry>({
    {"555-monostable",
     "555 timer schematic, monostable, with the designed R (delay, c) or "
     "the delay of a given R (r, c)",
     Timer<TimerMode::Monostable>},
    {"555-astable",
     "555 timer schematic, astable, with the designed RA and RB (frequency, "
     "duty, c) or the timing of given ones (ra, rb, c)",
     Timer<TimerMode::Astable>},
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

std::span<const DiagramEntry> Diagrams() { return kDiagrams; }

const DiagramEntry* FindDiagram(std::string_view name) { return FindNamed(Diagrams(), name); }

}  // namespace vlx
