// The four attenuator pads of electronics item B, with the values the
// schematic writes beside each resistor.
#include <array>

#include "commands/calculation_steps.h"
#include "commands/electronics_calculators.h"
#include "commands/pad_calculators.h"
#include "numbers/single_precision.h"

namespace vlx {
namespace {

// All four pads take these same three entries, so the table is shared by the four declarations at
// the end of the namespace.
constexpr auto kPadParameters = Parameters<PadIn>({
    {PadIn::input, {"input", "ohm", "the input (source) impedance"}},
    {PadIn::output, {"output", "ohm", "the output (load) impedance"}},
    {PadIn::attenuation, {"attenuation", "dB", "the loss wanted"}},
});
// Why an arm rounds to 0 ohm: a pad only just able to match its two
// impedances, or a loss too large or too small for the arm to show.
constexpr std::string_view kLeastLoss =
    "the attenuation is the least that matches these impedances: give a little more";
constexpr std::string_view kLargeLoss = "the attenuation is so large that this arm rounds to 0";
constexpr std::string_view kSmallLoss = "the attenuation is so small that this arm rounds to 0";

constexpr auto kTeePadResults = ResultsOf<TeePadOut>({
    {TeePadOut::series_in, {"series-in", "ohm", "ohm", 0, true, kLeastLoss}},
    {TeePadOut::series_out, {"series-out", "ohm", "ohm", 0, true, kLeastLoss}},
    {TeePadOut::shunt, {"shunt", "ohm", "ohm", 0, true, kLargeLoss}},
});
// The PI pad's series arm shrinks as the loss shrinks, so its text blames too small a loss; the T
// pad's shunt arm shrinks as the loss grows, hence the opposite text there.
constexpr auto kPiPadResults = ResultsOf<PiPadOut>({
    {PiPadOut::shunt_in, {"shunt-in", "ohm", "ohm", 0, true, kLeastLoss}},
    {PiPadOut::series, {"series", "ohm", "ohm", 0, true, kSmallLoss}},
    {PiPadOut::shunt_out, {"shunt-out", "ohm", "ohm", 0, true, kLeastLoss}},
});

// The pad type is a template argument, not a parameter, so that each instance is a function of the
// entries alone, the form Declare takes. T and H differ here in nothing but the type handed to
// PadFrom.
template <PadType type>
Results<TeePadOut> TeeOrHPad(const Given<PadIn>& in) {
  const DesignedPad pad = PadFrom(type, in);
  return {{TeePadOut::series_in, pad.design.series_in, kPadArmMask},
          {TeePadOut::series_out, pad.design.series_out, kPadArmMask},
          {TeePadOut::shunt, pad.design.shunt_arm, kPadArmMask}};
}

// Same scheme as TeeOrHPad, for the two pads with two shunt arms and one series arm.
template <PadType type>
Results<PiPadOut> PiOrOPad(const Given<PadIn>& in) {
  const DesignedPad pad = PadFrom(type, in);
  // The series arm is the one value whose mask depends on the type; both shunt arms use the mask
  // of the T and H arms.
  return {{PiPadOut::shunt_in, pad.design.shunt_in, kPadArmMask},
          {PiPadOut::series, pad.design.series_arm,
           type == PadType::Pi ? kPiSeriesArmMask : kOSeriesArmMask},
          {PiPadOut::shunt_out, pad.design.shunt_out, kPadArmMask}};
}

constexpr CalculatorMenu kElectronics = CalculatorMenu::Electronics;

// The four entries share the letter 'B', so the name is what tells them apart. The results table
// given to Declare must be keyed by the enum that the function returns.
const auto kPadCalculators = std::to_array<Calculator>({
    Declare<TeeOrHPad<PadType::Tee>>("t-pad", "Unbalanced T attenuator pad", kElectronics, 'B',
                                     kPadParameters, kTeePadResults),
    Declare<TeeOrHPad<PadType::H>>("h-pad", "Balanced H attenuator pad (series arms per line)",
                                   kElectronics, 'B', kPadParameters, kTeePadResults),
    Declare<PiOrOPad<PadType::Pi>>("pi-pad", "Unbalanced PI attenuator pad", kElectronics, 'B',
                                   kPadParameters, kPiPadResults),
    Declare<PiOrOPad<PadType::O>>("o-pad", "Balanced O attenuator pad (series arm per line)",
                                  kElectronics, 'B', kPadParameters, kPiPadResults),
});

}  // namespace

// Reads the entries through Positive, then designs the pad. An empty design means that the loss is
// too small for the two impedances. The dereference after that check relies on Refuse not
// returning.
DesignedPad PadFrom(PadType type, const Given<PadIn>& in) {
  DesignedPad pad;
  // Both impedances are rounded to single precision before the design sees them, while the
  // attenuation is passed on without that step. Changing either can shift the last digits of the
  // arms.
  pad.entries.input_ohms = ToSingle(Positive(in, PadIn::input));
  pad.entries.output_ohms = ToSingle(Positive(in, PadIn::output));
  pad.entries.attenuation_db = Positive(in, PadIn::attenuation);
  const auto design = DesignPad(type, pad.entries);
  if (!design) Refuse("more attenuation is required: a resistor would come out negative");
  pad.design = *design;
  return pad;
}

// The span views an array that lives until the program ends, so callers may keep it.
std::span<const Calculator> PadCalculators() { return kPadCalculators; }

}  // namespace vlx
