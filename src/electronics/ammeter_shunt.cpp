// The meter-kind screen asks for the meter's resistance and full scale, the
// second screen for the unit and value of the new range (refused below the
// full scale in the same unit), and the result screen shows the shunt.
#include "electronics/ammeter_shunt.h"

#include <array>
#include <string>
#include <string_view>

#include "electronics/ammeter_shunt_calc.h"
#include "numbers/number_format.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::string_view kTitle =
    "                           AMMETER SHUNT CALCULATIONS                           ";
constexpr std::string_view kResistancePrompt =
    "Please enter internal resistance of meter to be shunted (OHMS):";

constexpr std::array<std::string_view, 3> kMeterKinds = {
    "1) Ammeter to be shunted", "2) Milliammeter to be shunted", "3) Microammeter to be shunted"};

constexpr ChoiceScreen kMeterKindScreen = {
    1, kTitle, 2, 24, 6, 56, 26, kMeterKinds, kAmmeterKindBar,
};

// The prompt for the full scale of each meter kind, and where it starts.
struct FullScalePrompt {
  int column;
  std::string_view text;
};

constexpr std::array<FullScalePrompt, 3> kFullScalePrompts = {{
    {15, "Enter full-scale range of ammeter to be shunted (AMPS): "},
    {13, "Enter full-scale range of milliammeter to be shunted (MA): "},
    {13,
     "Enter full-scale range of microammeter to be shunted (\xE6"
     "A):"},
}};

// A unit of the new range: its option line and its prompt.
struct RangeUnit {
  std::string_view option;
  std::string_view prompt;
};

constexpr std::array<RangeUnit, 3> kRangeUnits = {{
    {"1) Calculate desired range in AMPS", "Enter desired range in AMPS: "},
    {"2) Calculate desired range in MA", "Enter desired range in MA: "},
    {"3) Calculate desired range in \xE6"
     "A",
     "Enter desired range in Microamps: "},
}};

// How the result lines name the units of one pairing.
struct ResultLayout {
  UnitPair units;
  std::string_view full_scale_unit;
  std::string_view new_range_unit;
};

constexpr std::array<ResultLayout, 6> kResultLayouts = {{
    {{MeterUnit::Amps, MeterUnit::Amps}, " Amps", " Amps"},
    {{MeterUnit::Milliamps, MeterUnit::Amps}, " MA", " Amps"},
    {{MeterUnit::Microamps, MeterUnit::Amps}, " Microamps", " Amps"},
    {{MeterUnit::Milliamps, MeterUnit::Milliamps}, " Milliamps", " Milliamps"},
    {{MeterUnit::Microamps, MeterUnit::Milliamps}, " Microamps", " Milliamps"},
    {{MeterUnit::Microamps, MeterUnit::Microamps}, " Microamps", " Microamps"},
}};

// The first layout whose values are present; the amperes layout otherwise.
const ResultLayout& LayoutFor(const ShuntCurrents& currents) {
  for (const ResultLayout& layout : kResultLayouts) {
    if (BothPresent(currents, layout.units)) return layout;
  }
  return kResultLayouts[0];
}

// The first `offered` range units in a box, and the key bar.
void DrawRangeUnitScreen(Session& s, int offered) {
  s.console.ClearScreen();
  BlankTopBar(s);
  DrawDoubleBox(s, 3, 20, 4 + offered, 60);
  for (int i = 0; i < offered; ++i) s.PrintAt(4 + i, 22, kRangeUnits[i].option);
  BlankBottomBar(s);
  ShowKeyBar(s, kAmmeterRangeBar);
}

// Asks for the new range until it is not below the full scale of its unit.
double AskNewRange(Session& s, const RangeUnit& unit, double full_scale) {
  EraseRows(s, 25, 25);
  s.console.SetCursorVisible(true);
  const auto accepted = [full_scale](double range) { return NewRangeAccepted(range, full_scale); };
  return AskUntil(s, {10, 25, unit.prompt}, accepted, Reask::SamePlace());
}

// A result line from column 25 of the cursor's row, ended.
void PrintResultLine(Session& s, const std::string& line) {
  s.PrintAt(s.console.CursorRow(), 25, line);
  s.console.EndLine();
}

// The original range, the shunt and the new range on rows 11 to 13; any key ends it.
void ShowResult(Session& s, const ShuntCurrents& currents, double shunt) {
  s.console.ClearScreen();
  BlankTopBar(s);
  s.console.PutText(std::string(8, '\n'));
  s.console.EndLine();
  const ResultLayout& layout = LayoutFor(currents);
  PrintResultLine(s, FormatWithMask("Original meter range =   0 to ####",
                                    currents.FullScale(layout.units.full_scale)) +
                         std::string(layout.full_scale_unit));
  PrintResultLine(s, FormatWithMask(kShuntResistorMask, shunt) + " Ohms");
  PrintResultLine(s, FormatWithMask("New range =              0 to ####",
                                    currents.NewRange(layout.units.new_range)) +
                         std::string(layout.new_range_unit));
  BlankBottomBar(s);
  ShowKeyBar(s, kAmmeterContinueBar);
  WaitForAnyKey(s);
}

}  // namespace

Destination AmmeterShuntTopic(Session& s) {
  DrawChoiceScreen(s, kMeterKindScreen);
  const Outcome kind = ChooseNumbered(s, 3, kElectronicsChoiceExits, kIgnoreOtherKeys);
  if (const auto* leave = std::get_if<Destination>(&kind)) return *leave;
  const int meter_kind = std::get<int>(kind);
  const int meter_unit = meter_kind - 1;
  const FullScalePrompt& full_scale_prompt = kFullScalePrompts[meter_unit];

  s.console.SetCursorVisible(true);
  const double meter_ohms = AskNumber(s, {11, 10, kResistancePrompt});
  s.console.EndLine();
  ShuntCurrents currents;
  currents.full_scale[meter_unit] =
      AskNumber(s, {0, full_scale_prompt.column, full_scale_prompt.text});

  // An ammeter offers amperes only, a milliammeter also milliamperes, a
  // microammeter all three units.
  DrawRangeUnitScreen(s, meter_kind);
  const Outcome unit = ChooseNumbered(s, meter_kind, kElectronicsChoiceExits, kIgnoreOtherKeys);
  if (const auto* leave = std::get_if<Destination>(&unit)) return *leave;
  const int range_unit = std::get<int>(unit) - 1;
  currents.new_range[range_unit] =
      AskNewRange(s, kRangeUnits[range_unit], currents.full_scale[range_unit]);

  ShowResult(s, currents, ShuntFor(currents, meter_ohms));
  return Destination::AmmeterShunt;
}

}  // namespace vlx
