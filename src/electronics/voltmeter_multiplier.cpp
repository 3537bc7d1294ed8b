// One screen: the meter kind, then the meter's resistance and the wanted
// voltage read as plain lines (Esc there only clears the typed text), the
// meter's full-scale current through the line editor, and the result.
#include "electronics/voltmeter_multiplier.h"

#include <array>
#include <string>
#include <string_view>

#include "electronics/voltmeter_multiplier_calc.h"
#include "numbers/number_format.h"
#include "numbers/number_parse.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::string_view kTitle = "CALCULATE VOLTMETER MULTIPLIER RESISTOR";

constexpr std::array<std::string_view, 2> kMeterKinds = {"1) Milliammeter to be used",
                                                         "2) Microammeter to be used"};

constexpr ChoiceScreen kSelectionScreen = {
    21, kTitle, 2, 25, 5, 55, 27, kMeterKinds, kVoltmeterKindBar,
};

// The full-scale current of a meter kind: its prompt and how many of its
// units make an ampere.
struct FullScaleCurrent {
  std::string_view prompt;
  double units_per_amp;
};

constexpr std::array<FullScaleCurrent, 2> kFullScaleCurrents = {{
    {"Enter full-scale MA of meter you are using: ", kMilliampsInAnAmp},
    {"Enter full-scale \xE6"
     "A of meter you are using: ",
     kMicroampsInAnAmp},
}};

// Prints the prompt (row 0: the cursor's row) and reads a plain line, ended.
double AskPlainLine(Session& s, const Prompt& prompt) {
  s.PrintAt(prompt.row == 0 ? s.console.CursorRow() : prompt.row, prompt.column, prompt.text);
  return ParseNumber(ReadPlainLine(s, true));
}

}  // namespace

Destination VoltmeterMultiplierTopic(Session& s) {
  DrawChoiceScreen(s, kSelectionScreen);
  const Outcome kind = ChooseNumbered(s, 2, kElectronicsChoiceExits, kIgnoreOtherKeys);
  if (const auto* leave = std::get_if<Destination>(&kind)) return *leave;
  const FullScaleCurrent& current = kFullScaleCurrents[std::get<int>(kind) - 1];

  EraseRows(s, 25, 25);
  s.console.SetCursorVisible(true);
  const double meter_ohms = AskPlainLine(s, {10, 23, "Enter internal resistance of meter: "});
  s.console.EndLine();
  const double volts = AskPlainLine(s, {0, 21, "Enter desired full-scale range in volts: "});
  s.console.EndLine();
  const double amps = AskNumber(s, {0, 20, current.prompt}) / current.units_per_amp;

  s.console.EndLine();
  s.console.EndLine();
  s.PrintAt(
      s.console.CursorRow(), 20,
      FormatWithMask(kMultiplierMask, MultiplierResistance(volts, amps, meter_ohms)) + " Ohms");
  s.console.EndLine();
  BlankBottomBar(s);
  ShowKeyBar(s, kVoltmeterContinueBar);
  WaitForAnyKey(s);
  return Destination::VoltmeterMultiplier;
}

}  // namespace vlx
