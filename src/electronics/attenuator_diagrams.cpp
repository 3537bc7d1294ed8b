#include "electronics/attenuator_diagrams.h"

#include <array>
#include <string>
#include <string_view>

#include "graphics/diagram.h"
#include "graphics/graphics_mode.h"
#include "numbers/number_format.h"

namespace vlx {
namespace {

// The pads a label or step belongs to, one bit per pad.
using PadSet = unsigned;
constexpr PadSet kTee = 1;
constexpr PadSet kH = 2;
constexpr PadSet kPi = 4;
constexpr PadSet kO = 8;
constexpr PadSet kAllPads = kTee | kH | kPi | kO;

// The value a label shows; None for plain text.
enum class PadField {
  None,
  AttenuationDb,
  InputOhms,
  OutputOhms,
  SeriesIn,
  SeriesOut,
  ShuntArm,
  ShuntIn,
  SeriesArm,
  ShuntOut
};

// Text at (row, column); for a value, its mask (empty: the plain number
// format) and the text after it.
struct PadLabel {
  PadSet pads;
  int row;
  int column;
  std::string_view text;
  PadField field = PadField::None;
  std::string_view suffix = {};
};

struct PadStep {
  PadSet pads;
  DiagramStep step;
};

// A series resistor body, 50 x 10, drawn from its lower left corner.
constexpr std::string_view kSeriesBody = "U10;R50;D10;L50;";
// A shunt resistor body, 20 x 25, drawn from its upper left corner.
constexpr std::string_view kShuntBody = "R20;D25;L20;U25;";

constexpr auto kSteps = std::to_array<PadStep>({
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
});

constexpr std::string_view kOhms = " Ohms";

constexpr auto kLabels = std::to_array<PadLabel>({
    {kTee, 23, 33, "UNBALANCED T-PAD"},
    {kH, 23, 33, "BALANCED  H-PAD"},
    {kPi, 23, 33, "UNBALANCED PI-PAD"},
    {kO, 23, 35, "BALANCED O-PAD"},
    {kAllPads, 19, 32, "", PadField::AttenuationDb, "db ATTENUATION"},
    {kAllPads, 7, 13, "INPUT"},
    {kAllPads, 7, 65, "OUTPUT"},
    {kTee, 1, 22, "#######.##", PadField::SeriesIn, kOhms},
    {kTee, 1, 46, "#######.##", PadField::SeriesOut, kOhms},
    {kTee, 10, 42, "#######.##", PadField::ShuntArm, kOhms},
    {kAllPads, 8, 6, "#####.##", PadField::InputOhms, kOhms},
    {kAllPads, 8, 61, "#####.##", PadField::OutputOhms, kOhms},
    {kH, 1, 23, "#######.##", PadField::SeriesIn, kOhms},
    {kH, 1, 48, "#######.##", PadField::SeriesOut, kOhms},
    {kH, 8, 43, "#######.##", PadField::ShuntArm, kOhms},
    {kH, 11, 23, "#######.##", PadField::SeriesIn, kOhms},
    {kH, 11, 48, "#######.##", PadField::SeriesOut, kOhms},
    {kPi, 1, 35, "#########.##", PadField::SeriesArm, kOhms},
    {kPi, 10, 4, "#######.##", PadField::ShuntIn, kOhms},
    {kPi, 10, 59, "#######.##", PadField::ShuntOut, kOhms},
    {kO, 1, 35, "########.##", PadField::SeriesArm, kOhms},
    {kO, 10, 8, "#######.##", PadField::ShuntIn, kOhms},
    {kO, 10, 61, "#######.##", PadField::ShuntOut, kOhms},
    {kO, 15, 35, "########.##", PadField::SeriesArm, kOhms},
});

PadSet PadBit(PadType type) { return PadSet{1} << (static_cast<int>(type) - 1); }

double ValueOf(PadField field, const PadEntries& e, const PadDesign& d) {
  switch (field) {
    case PadField::AttenuationDb:
      return e.attenuation_db;
    case PadField::InputOhms:
      return e.input_ohms;
    case PadField::OutputOhms:
      return e.output_ohms;
    case PadField::SeriesIn:
      return d.series_in;
    case PadField::SeriesOut:
      return d.series_out;
    case PadField::ShuntArm:
      return d.shunt_arm;
    case PadField::ShuntIn:
      return d.shunt_in;
    case PadField::SeriesArm:
      return d.series_arm;
    case PadField::ShuntOut:
      return d.shunt_out;
    case PadField::None:
      break;
  }
  return 0;
}

std::string LabelText(const PadLabel& label, const PadEntries& e, const PadDesign& d) {
  if (label.field == PadField::None) return std::string(label.text);
  const double value = ValueOf(label.field, e, d);
  const std::string number =
      label.text.empty() ? FormatPlain(value) : FormatWithMask(label.text, value);
  return number + std::string(label.suffix);
}

}  // namespace

void ShowPadDiagram(Session& s, PadType type, const PadEntries& entries, const PadDesign& design) {
  const PadSet pad = PadBit(type);
  s.console.ClearScreen();
  GraphicsScreen& screen = EnterGraphics(s);
  for (const PadStep& step : kSteps) {
    if (step.pads & pad) DrawStep(screen, step.step);
  }
  for (const PadLabel& label : kLabels) {
    if (label.pads & pad) s.PrintAt(label.row, label.column, LabelText(label, entries, design));
  }
  CloseDiagram(s);
}

}  // namespace vlx
