#include "electronics/attenuator_diagrams.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "graphics/diagram.h"
#include "graphics/graphics_mode.h"

namespace vlx {
namespace {

// One variant per pad, numbered as PadType from 1.
constexpr VariantSet PadVariant(PadType type) { return OnlyVariant(static_cast<int>(type) - 1); }
constexpr VariantSet kTee = PadVariant(PadType::Tee);
constexpr VariantSet kH = PadVariant(PadType::H);
constexpr VariantSet kPi = PadVariant(PadType::Pi);
constexpr VariantSet kO = PadVariant(PadType::O);
constexpr VariantSet kAllPads = kTee | kH | kPi | kO;

// The values the labels show, by their place in PadValues.
enum PadValue : std::size_t {
  kAttenuationDb,
  kInputOhms,
  kOutputOhms,
  kSeriesIn,
  kSeriesOut,
  kShuntArm,
  kShuntIn,
  kSeriesArm,
  kShuntOut,
  kPadValueCount
};

std::array<double, kPadValueCount> PadValues(const PadEntries& e, const PadDesign& d) {
  return {e.attenuation_db, e.input_ohms, e.output_ohms, d.series_in, d.series_out,
          d.shunt_arm,      d.shunt_in,   d.series_arm,  d.shunt_out};
}

// A series resistor body, 50 x 10, drawn from its lower left corner.
constexpr std::string_view kSeriesBody = "U10;R50;D10;L50;";
// A shunt resistor body, 20 x 25, drawn from its upper left corner.
constexpr std::string_view kShuntBody = "R20;D25;L20;U25;";

constexpr std::string_view kOhms = " Ohms";

// The drawing first, then the labels over it; the attenuation has no
// mask of its own and is written in the plain form.
constexpr auto kDiagram = std::to_array<VariantStep>({
    // Terminals and their leads.
    {kAllPads, PointStep{150, 20}},
    {kAllPads, MacroStep{"R50;"}},
    {kAllPads, CircleStep{150, 20, 4}},
    {kAllPads, PointStep{150, 100}},
    {kAllPads, MacroStep{"R50;"}},
    {kAllPads, CircleStep{150, 100, 4}},
    {kAllPads, PointStep{500, 20}},
    {kAllPads, MacroStep{"L50;"}},
    {kAllPads, CircleStep{500, 20, 4}},
    {kAllPads, PointStep{500, 100}},
    {kAllPads, MacroStep{"L50;"}},
    {kAllPads, CircleStep{500, 100, 4}},
    // Line pieces every pad has.
    {kAllPads, PointStep{250, 100}},
    {kAllPads, MacroStep{"R50;"}},
    {kAllPads, PointStep{350, 100}},
    {kAllPads, MacroStep{"R50;"}},
    {kAllPads, PointStep{250, 20}},
    {kAllPads, MacroStep{"R50;"}},
    {kAllPads, PointStep{350, 20}},
    {kAllPads, MacroStep{"R50;"}},
    // T and H: the two upper series resistors and the shunt between them.
    {kTee | kH, PointStep{200, 25}},
    {kTee | kH, MacroStep{kSeriesBody}},
    {kTee | kH, PointStep{400, 25}},
    {kTee | kH, MacroStep{kSeriesBody}},
    {kTee | kH, PointStep{315, 70}},
    {kTee | kH, MacroStep{"U25;R20;D25;L20;"}},
    {kTee | kH, PointStep{325, 70}},
    {kTee | kH, MacroStep{"D30;"}},
    {kTee | kH, PointStep{300, 20}},
    {kTee | kH, MacroStep{"R50;"}},
    {kTee | kH, CircleStep{325, 20, 2}},
    {kTee | kH, CircleStep{325, 100, 2}},
    {kTee | kH, PointStep{325, 20}},
    {kTee | kH, MacroStep{"D25;"}},
    // The lower line: outer pieces, middle piece, or the balanced resistors.
    {kTee | kPi | kO, PointStep{200, 100}},
    {kTee | kPi | kO, MacroStep{"R50;"}},
    {kTee | kPi | kO, PointStep{400, 100}},
    {kTee | kPi | kO, MacroStep{"R50;"}},
    {kTee | kH | kPi, PointStep{300, 100}},
    {kTee | kH | kPi, MacroStep{"R50;"}},
    {kH, PointStep{200, 105}},
    {kH, MacroStep{kSeriesBody}},
    {kH, PointStep{400, 105}},
    {kH, MacroStep{kSeriesBody}},
    {kO, PointStep{300, 105}},
    {kO, MacroStep{kSeriesBody}},
    // PI and O: the upper line, its series resistor and the two shunts.
    {kPi | kO, PointStep{200, 20}},
    {kPi | kO, MacroStep{"R50;"}},
    {kPi | kO, PointStep{450, 20}},
    {kPi | kO, MacroStep{"L50;"}},
    {kPi | kO, PointStep{300, 25}},
    {kPi | kO, MacroStep{kSeriesBody}},
    {kPi | kO, PointStep{190, 70}},
    {kPi | kO, MacroStep{"D30;"}},
    {kPi | kO, CircleStep{190, 20, 2}},
    {kPi | kO, CircleStep{190, 100, 2}},
    {kPi | kO, PointStep{460, 70}},
    {kPi | kO, MacroStep{"D30;"}},
    {kPi | kO, CircleStep{460, 20, 2}},
    {kPi | kO, CircleStep{460, 100, 2}},
    {kPi | kO, PointStep{180, 45}},
    {kPi | kO, MacroStep{kShuntBody}},
    {kPi | kO, PointStep{190, 45}},
    {kPi | kO, MacroStep{"U25;"}},
    {kPi | kO, PointStep{460, 45}},
    {kPi | kO, MacroStep{"U25;"}},
    {kPi | kO, PointStep{450, 45}},
    {kPi | kO, MacroStep{kShuntBody}},
    // The frame around the title.
    {kAllPads, PointStep{250, 189}},
    {kAllPads, MacroStep{"U20;R150;D20;L150;"}},
    // The labels.
    {kTee, LabelStep{23, 33, "UNBALANCED T-PAD"}},
    {kH, LabelStep{23, 33, "BALANCED  H-PAD"}},
    {kPi, LabelStep{23, 33, "UNBALANCED PI-PAD"}},
    {kO, LabelStep{23, 35, "BALANCED O-PAD"}},
    {kAllPads, ValueLabelStep{19, 32, "", kAttenuationDb, "db ATTENUATION"}},
    {kAllPads, LabelStep{7, 13, "INPUT"}},
    {kAllPads, LabelStep{7, 65, "OUTPUT"}},
    {kTee, ValueLabelStep{1, 22, kPadArmMask, kSeriesIn, kOhms}},
    {kTee, ValueLabelStep{1, 46, kPadArmMask, kSeriesOut, kOhms}},
    {kTee, ValueLabelStep{10, 42, kPadArmMask, kShuntArm, kOhms}},
    {kAllPads, ValueLabelStep{8, 6, "#####.##", kInputOhms, kOhms}},
    {kAllPads, ValueLabelStep{8, 61, "#####.##", kOutputOhms, kOhms}},
    {kH, ValueLabelStep{1, 23, kPadArmMask, kSeriesIn, kOhms}},
    {kH, ValueLabelStep{1, 48, kPadArmMask, kSeriesOut, kOhms}},
    {kH, ValueLabelStep{8, 43, kPadArmMask, kShuntArm, kOhms}},
    {kH, ValueLabelStep{11, 23, kPadArmMask, kSeriesIn, kOhms}},
    {kH, ValueLabelStep{11, 48, kPadArmMask, kSeriesOut, kOhms}},
    {kPi, ValueLabelStep{1, 35, kPiSeriesArmMask, kSeriesArm, kOhms}},
    {kPi, ValueLabelStep{10, 4, kPadArmMask, kShuntIn, kOhms}},
    {kPi, ValueLabelStep{10, 59, kPadArmMask, kShuntOut, kOhms}},
    {kO, ValueLabelStep{1, 35, kOSeriesArmMask, kSeriesArm, kOhms}},
    {kO, ValueLabelStep{10, 8, kPadArmMask, kShuntIn, kOhms}},
    {kO, ValueLabelStep{10, 61, kPadArmMask, kShuntOut, kOhms}},
    {kO, ValueLabelStep{15, 35, kOSeriesArmMask, kSeriesArm, kOhms}},
});

}  // namespace

void DrawPadDiagram(Session& s, PadType type, const PadEntries& entries, const PadDesign& design) {
  const auto numbers = PadValues(entries, design);
  s.console.ClearScreen();
  DrawDiagram(s, kDiagram, PadVariant(type), numbers);
}

void ShowPadDiagram(Session& s, PadType type, const PadEntries& entries, const PadDesign& design) {
  DrawPadDiagram(s, type, entries, design);
  CloseDiagram(s);
}

}  // namespace vlx
