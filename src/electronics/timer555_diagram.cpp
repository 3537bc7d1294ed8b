#include "electronics/timer555_diagram.h"

#include <array>
#include <cstddef>

#include "graphics/diagram.h"
#include "graphics/graphics_mode.h"

namespace vlx {
namespace {

// Each mode as designed (the screen's masks) or from given parts (the
// values by their significant digits).
constexpr VariantSet kMonostableDesign = OnlyVariant(0);
constexpr VariantSet kAstableDesign = OnlyVariant(1);
constexpr VariantSet kMonostableGiven = OnlyVariant(2);
constexpr VariantSet kAstableGiven = OnlyVariant(3);
constexpr VariantSet kMonostable = kMonostableDesign | kMonostableGiven;
constexpr VariantSet kAstable = kAstableDesign | kAstableGiven;
constexpr VariantSet kBoth = kMonostable | kAstable;

// A value label of a design, and its twin of a network from given parts.
constexpr ValueLabelStep Significant(ValueLabelStep label) {
  label.significant = true;
  return label;
}

// The designed values the labels show, by their place in TimerValues.
enum TimerValue : std::size_t {
  kRaK,
  kRbK,
  kResistanceK,
  kFrequencyHz,
  kCapacitanceUf,
  kDutyPercent,
  kDelaySeconds,
  kTimerValueCount
};

std::array<double, kTimerValueCount> TimerValues(const TimerDiagramValues& v) {
  return {v.ra_k, v.rb_k, v.resistance_k, v.frequency_hz, v.capacitance_uf, v.duty_percent,
          v.delay_seconds};
}

// The value labels, each written as designed and from given parts.
constexpr ValueLabelStep kRaLabel{3, 5, "RA=    #######.####", kRaK, " K Ohms"};
constexpr ValueLabelStep kRbLabel{5, 5, "RB=    #######.####", kRbK, " K Ohms"};
constexpr ValueLabelStep kRLabel{3, 5, "R=     #######.####", kResistanceK, " K Ohms"};
constexpr ValueLabelStep kFrequencyLabel{7, 5, "OUTPUT=      ######", kFrequencyHz, " Hz"};
constexpr ValueLabelStep kAstableCLabel{9, 5, "C=      ######.####", kCapacitanceUf, " ufd"};
constexpr ValueLabelStep kDutyLabel{11, 5, "DUTY CYCLE=     ###", kDutyPercent, " %"};
constexpr ValueLabelStep kDelayLabel{5, 5, "OUTPUT= ######.####", kDelaySeconds, " SECONDS"};
constexpr ValueLabelStep kMonostableCLabel{7, 5, "C=      ######.####", kCapacitanceUf, " ufd"};

// The labels come first, so that no line is broken by one.
constexpr auto kDiagram = std::to_array<VariantStep>({
    {kAstable, LabelStep{1, 5, "ASTABLE DESIGN"}},
    {kAstable, LabelStep{2, 5, "--------------"}},
    {kMonostable, LabelStep{1, 5, "MONOSTABLE DESIGN"}},
    {kMonostable, LabelStep{2, 5, "-----------------"}},
    {kBoth, LabelStep{2, 67, "+Vcc"}},
    {kAstableDesign, kRaLabel},
    {kAstableGiven, Significant(kRaLabel)},
    {kAstable, LabelStep{4, 39, "RA"}},
    {kAstableDesign, kRbLabel},
    {kAstableGiven, Significant(kRbLabel)},
    {kMonostableDesign, kRLabel},
    {kMonostableGiven, Significant(kRLabel)},
    {kMonostable, LabelStep{4, 40, "R"}},
    {kBoth, LabelStep{6, 51, "4"}},
    {kBoth, LabelStep{6, 60, "8"}},
    {kBoth, LabelStep{9, 49, "7"}},
    {kBoth, LabelStep{9, 62, "3"}},
    {kBoth, LabelStep{11, 54, "555"}},
    {kBoth, LabelStep{9, 65, "OUTPUT"}},
    {kAstableDesign, kFrequencyLabel},
    {kAstableGiven, Significant(kFrequencyLabel)},
    {kAstableDesign, kAstableCLabel},
    {kAstableGiven, Significant(kAstableCLabel)},
    {kAstableDesign, kDutyLabel},
    {kAstableGiven, Significant(kDutyLabel)},
    {kAstable, LabelStep{11, 39, "RB"}},
    {kMonostableDesign, kDelayLabel},
    {kMonostableGiven, Significant(kDelayLabel)},
    {kMonostableDesign, kMonostableCLabel},
    {kMonostableGiven, Significant(kMonostableCLabel)},
    {kBoth, LabelStep{13, 49, "6"}},
    {kBoth, LabelStep{17, 51, "2"}},
    {kBoth, LabelStep{17, 60, "1"}},
    {kBoth, LabelStep{18, 40, "+"}},
    {kBoth, LabelStep{19, 39, "C"}},
    // The chip outline.
    {kBoth, LineStep{400, 50, 400, 120}},
    {kBoth, LineStep{400, 50, 480, 50}},
    {kBoth, LineStep{480, 50, 480, 120}},
    {kBoth, LineStep{400, 120, 480, 120}},
    // Pin 3 to the output terminal.
    {kBoth, LineStep{480, 75, 550, 75}},
    {kBoth, CircleStep{550, 75, 4}},
    // Pin 1 down to ground.
    {kBoth, LineStep{460, 120, 460, 175}},
    // Pin 2, the trigger lead.
    {kBoth, LineStep{420, 120, 420, 140}},
    {kBoth, LineStep{420, 140, 380, 140}},
    // Astable: the trigger tied to the threshold node.
    {kAstable, LineStep{380, 140, 380, 110}},
    {kAstable, CircleStep{380, 110, 2}},
    // Monostable: the trigger input terminal and a negative-going pulse.
    {kMonostable, CircleStep{380, 140, 4}},
    {kMonostable, LineStep{385, 145, 390, 145}},
    {kMonostable, LineStep{390, 145, 390, 155}},
    {kMonostable, LineStep{390, 155, 400, 155}},
    {kMonostable, LineStep{400, 145, 400, 155}},
    {kMonostable, LineStep{400, 145, 405, 145}},
    // Pin 7, discharge, with its junction dot.
    {kBoth, LineStep{340, 60, 400, 60}},
    {kBoth, CircleStep{340, 60, 2}},
    // Monostable: a positive pulse beside the output.
    {kMonostable, LineStep{555, 90, 560, 90}},
    {kMonostable, LineStep{560, 85, 560, 90}},
    {kMonostable, LineStep{560, 85, 570, 85}},
    {kMonostable, LineStep{570, 85, 570, 90}},
    {kMonostable, LineStep{570, 90, 575, 90}},
    // The lead down to the capacitor, its plates, and its ground symbol.
    {kBoth, LineStep{340, 100, 340, 145}},
    {kBoth, LineStep{320, 145, 360, 145}},
    {kBoth, LineStep{320, 150, 360, 150}},
    {kBoth, LineStep{340, 150, 340, 175}},
    {kBoth, LineStep{320, 165, 360, 165}},
    {kBoth, LineStep{320, 165, 320, 175}},
    {kBoth, LineStep{360, 165, 360, 175}},
    // The same ground symbol under pin 1.
    {kBoth, LineStep{440, 165, 480, 165}},
    {kBoth, LineStep{440, 165, 440, 175}},
    {kBoth, LineStep{480, 165, 480, 175}},
    // Pin 6, threshold, with its junction dot.
    {kBoth, LineStep{340, 110, 400, 110}},
    {kBoth, CircleStep{340, 110, 2}},
    // Between RA and RB, or from R down to the capacitor lead.
    {kAstable, LineStep{340, 45, 340, 70}},
    {kMonostable, LineStep{340, 45, 340, 100}},
    // The body of RA (or R).
    {kBoth, LineStep{330, 45, 350, 45}},
    {kBoth, LineStep{330, 20, 330, 45}},
    {kBoth, LineStep{350, 20, 350, 45}},
    {kBoth, LineStep{330, 20, 350, 20}},
    // The supply line to the +Vcc terminal.
    {kBoth, LineStep{340, 15, 340, 20}},
    {kBoth, LineStep{340, 15, 520, 15}},
    {kBoth, CircleStep{520, 15, 4}},
    // Pin 4 (reset) and pin 8 tied to the supply.
    {kBoth, LineStep{420, 35, 420, 50}},
    {kBoth, LineStep{460, 15, 460, 50}},
    {kBoth, CircleStep{460, 15, 2}},
    {kBoth, LineStep{420, 35, 460, 35}},
    {kBoth, CircleStep{460, 35, 2}},
    // Astable: the body of RB.
    {kAstable, LineStep{330, 70, 330, 100}},
    {kAstable, LineStep{350, 70, 350, 100}},
    {kAstable, LineStep{330, 70, 350, 70}},
    {kAstable, LineStep{330, 100, 350, 100}},
});

}  // namespace

void DrawTimerDiagram(Session& s, const TimerDiagramValues& values) {
  const bool astable = values.mode == TimerMode::Astable;
  const VariantSet variant = values.given_parts ? (astable ? kAstableGiven : kMonostableGiven)
                                                : (astable ? kAstableDesign : kMonostableDesign);
  const auto numbers = TimerValues(values);
  s.console.ClearScreen();
  DrawDiagram(s, kDiagram, variant, numbers);
}

void ShowTimerDiagram(Session& s, const TimerDiagramValues& values) {
  DrawTimerDiagram(s, values);
  CloseDiagram(s);
}

}  // namespace vlx
