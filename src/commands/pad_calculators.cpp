// The four attenuator pads of electronics item B, with the values the
// schematic writes beside each resistor.
#include <array>

#include "commands/calculation_steps.h"
#include "commands/electronics_calculators.h"
#include "electronics/attenuator_design.h"
#include "electronics/attenuator_diagrams.h"
#include "numbers/single_precision.h"

namespace vlx {
namespace {

constexpr auto kPadParameters = std::to_array<Parameter>({
    {"input", "ohm", "the input (source) impedance"},
    {"output", "ohm", "the output (load) impedance"},
    {"attenuation", "dB", "the loss wanted"},
});
// T and H pads share these names: two series arms and one shunt.
constexpr auto kTeePadResults = std::to_array<Result>({
    {"series-in", "ohm", "ohm", 0, true},
    {"series-out", "ohm", "ohm", 0, true},
    {"shunt", "ohm", "ohm", 0, true},
});
// PI and O pads are the other way round, with two shunt arms and one series arm.
constexpr auto kPiPadResults = std::to_array<Result>({
    {"shunt-in", "ohm", "ohm", 0, true},
    {"series", "ohm", "ohm", 0, true},
    {"shunt-out", "ohm", "ohm", 0, true},
});

// The pad type is fixed by the template, so each of the four pads is its own function for the
// table and all share one set of checks.
template <PadType type>
std::vector<Computed> Pad(const Inputs& in) {
  PadEntries entries;
  // The impedances are rounded to single precision before the design, while the attenuation is
  // passed on as entered; changing either can alter the last digits of the resistors.
  entries.input_ohms = ToSingle(Positive(in, "input"));
  entries.output_ohms = ToSingle(Positive(in, "output"));
  entries.attenuation_db = Positive(in, "attenuation");
  const auto design = DesignPad(type, entries);
  // An empty design means the loss is too small for these impedances. The refusal must come before
  // the lines below, which read the design without checking again.
  if (!design) Refuse("more attenuation is required: a resistor would come out negative");
  if (type == PadType::Tee || type == PadType::H) {
    return {{"series-in", design->series_in, kPadArmMask},
            {"series-out", design->series_out, kPadArmMask},
            {"shunt", design->shunt_arm, kPadArmMask}};
  }
  // Only the series arm's mask depends on the type; both shunt arms use the common one.
  return {{"shunt-in", design->shunt_in, kPadArmMask},
          {"series", design->series_arm, type == PadType::Pi ? kPiSeriesArmMask : kOSeriesArmMask},
          {"shunt-out", design->shunt_out, kPadArmMask}};
}

const auto kPadCalculators = std::to_array<Calculator>({
    {"t-pad", "Unbalanced T attenuator pad", CalculatorMenu::Electronics, 'B', kPadParameters,
     kTeePadResults, Pad<PadType::Tee>},
    {"h-pad", "Balanced H attenuator pad (series arms per line)", CalculatorMenu::Electronics, 'B',
     kPadParameters, kTeePadResults, Pad<PadType::H>},
    {"pi-pad", "Unbalanced PI attenuator pad", CalculatorMenu::Electronics, 'B', kPadParameters,
     kPiPadResults, Pad<PadType::Pi>},
    {"o-pad", "Balanced O attenuator pad (series arm per line)", CalculatorMenu::Electronics, 'B',
     kPadParameters, kPiPadResults, Pad<PadType::O>},
});

}  // namespace

std::span<const Calculator> PadCalculators() { return kPadCalculators; }

}  // namespace vlx
