#include "commands/diagram_catalog.h"

#include <array>

#include "electrical/motor_diagrams.h"
#include "electrical/transformer_banks.h"
#include "electronics/transformer_leads.h"

namespace vlx {
namespace {

// A picture without values: it takes no parameters.
template <void (*Draw)(Session&)>
DrawingOrProblem Fixed(std::span<const std::string> parameters) {
  if (!parameters.empty()) return "this diagram takes no parameters, not '" + parameters[0] + "'";
  return Drawing(Draw);
}

template <Motor M>
void DrawMotor(Session& s) {
  DrawMotorDiagram(s, M);
}

template <const VariantSet& Bank>
void DrawBank(Session& s) {
  DrawTransformerBank(s, Bank);
}

constexpr auto kDiagrams = std::to_array<DiagramEntry>({
    {"transformer-leads", "Power transformer lead colours", Fixed<DrawTransformerLeads>},
    {"universal-motor", "Series universal motor", Fixed<DrawMotor<Motor::Universal>>},
    {"split-phase-motor", "Split-phase induction motor", Fixed<DrawMotor<Motor::SplitPhase>>},
    {"capacitor-start-motor", "Capacitor-start induction motor",
     Fixed<DrawMotor<Motor::CapacitorStart>>},
    {"psc-motor", "Permanent split-capacitor motor", Fixed<DrawMotor<Motor::Psc>>},
    {"shaded-pole-motor", "Shaded-pole induction motor", Fixed<DrawMotor<Motor::ShadedPole>>},
    {"delta-wye", "Transformer bank: delta primary, wye secondary",
     Fixed<DrawBank<kDeltaWyeBank>>},
    {"delta-delta", "Transformer bank: delta primary and secondary",
     Fixed<DrawBank<kDeltaDeltaBank>>},
    {"open-delta", "Transformer bank: open delta", Fixed<DrawBank<kOpenDeltaBank>>},
});

}  // namespace

std::span<const DiagramEntry> Diagrams() { return kDiagrams; }

const DiagramEntry* FindDiagram(std::string_view name) {
  for (const DiagramEntry& entry : kDiagrams) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace vlx
