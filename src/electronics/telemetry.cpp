// The selection screen lists the seven signal types; a type asks for the
// meter's maximum scale, then for the signal or the reading (exactly one of
// them), and shows the other one.
#include "electronics/telemetry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "electronics/telemetry_calc.h"
#include "numbers/number_format.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::string_view kTitle = "                       TELEMETRY SIGNAL CONVERSIONS";
constexpr std::string_view kKnownValuesNote = "ENTER THE KNOWN VALUES OR [ENTER] ONLY IF UNKNOWN";
constexpr std::string_view kOneValueWarning = "ENTER ONLY ONE VALUE !!";
constexpr std::string_view kRangeMask = "###.###";

// The prompt for the signal value; a millivolt signal names its range.
std::string SignalPrompt(const SignalType& type) {
  std::string prompt(type.signal_prompt);
  if (type.kind == TelemetryKind::Millivolts) {
    prompt += FormatWithMask(kRangeMask, type.millivolt_range) + " Volts):";
  }
  return prompt;
}

// The title, the two rules and the seven types with their digits standing out.
void DrawSelectionScreen(Session& s) {
  s.Use(Slot::TextFg, Slot::TextBg);
  s.console.ClearScreen();
  s.PrintAt(1, 1, kTitle);
  s.PrintAt(2, 1, s.rules.equals, Slot::RuleFg, Slot::RuleBg);
  for (const SignalType& type : kSignalTypes) s.PrintAt(type.row, type.column, type.selection);
  s.PrintAt(9, 1, s.rules.equals, Slot::RuleFg, Slot::RuleBg);
  s.Use(Slot::AccentFg, Slot::AccentBg);
  for (const SignalType& type : kSignalTypes) {
    s.PrintAt(type.row, type.column, type.selection.substr(0, 1));
  }
  s.PrintAt(10, 25, "       Press [1-7]", Slot::TextFg, Slot::TextBg);
  s.PrintAt(10, 39, "1", Slot::AccentFg, Slot::AccentBg);
  s.PrintAt(10, 41, "7", Slot::AccentFg, Slot::AccentBg);
}

// The type of the key 1 to 7, or nothing for Esc; other keys beep.
std::optional<SignalType> ReadSignalType(Session& s) {
  std::vector<KeyOutcome> keys = {{kEsc, Destination::ElectronicsMenu}};
  for (int index = 0; index < static_cast<int>(kSignalTypes.size()); ++index) {
    keys.push_back({Key::Char(static_cast<char>('1' + index)), index});
  }
  const Outcome chosen = WaitForKey(s, keys, kBeepAtOtherKeys);
  if (std::holds_alternative<Destination>(chosen)) return std::nullopt;
  return kSignalTypes[std::get<int>(chosen)];
}

// The text before, the masked value in the accent colours and the text after, on row 22.
void PrintResultLine(Session& s, std::string_view before, std::string_view mask, double value,
                     std::string_view after) {
  s.PrintAt(22, 20, before);
  s.Use(Slot::AccentFg, Slot::AccentBg);
  PrintMasked(s, mask, value);
  s.Use(Slot::TextFg, Slot::TextBg);
  s.console.PutText(after);
}

// The value computed from the one that is known, on row 22; nothing when
// neither is known.
void ShowComputedValue(Session& s, const SignalType& type, double max_scale, double signal,
                       double reading) {
  if (TelemetryValueKnown(reading)) {
    PrintResultLine(s, type.result_text, type.result_mask,
                    SignalFromReading(type.kind, max_scale, reading, type.millivolt_range),
                    type.result_unit);
  } else if (TelemetryValueKnown(signal)) {
    PrintResultLine(s, "The meter reading should be ", kTelemetryReadingMask,
                    ReadingFromSignal(type.kind, max_scale, signal, type.millivolt_range),
                    " Units");
  }
}

// Asks for the signal and the reading until at most one of them is given,
// warning for two seconds each time both are, then shows the other one.
void Convert(Session& s, const SignalType& type, double max_scale) {
  const std::string signal_prompt = SignalPrompt(type);
  const std::string reading_prompt =
      "Enter the actual meter reading (" + FormatWithMask(type.max_scale_mask, max_scale) + "): ";
  for (;;) {
    EraseRows(s, 16, 24);
    s.PrintAt(16, 20, kKnownValuesNote, Slot::AccentFg, Slot::AccentBg);
    DrawnPlaces taken;
    const double signal = AskNumber(s, {18, 20, signal_prompt}, taken);
    const double reading = AskNumber(s, {20, 20, reading_prompt}, taken);
    if (!(TelemetryValueKnown(signal) && TelemetryValueKnown(reading))) {
      ShowComputedValue(s, type, max_scale, signal, reading);
      return;
    }
    s.machine.Beep();
    s.PrintAt(22, 20, kOneValueWarning, Slot::AccentFg, Slot::AccentBg);
    s.machine.Delay(2);
    // The rows are erased again above; this reaches entry cells beyond them.
    s.console.BlankPlaces(taken);
  }
}

}  // namespace

Destination TelemetryTopic(Session& s) {
  DrawSelectionScreen(s);
  const std::optional<SignalType> type = ReadSignalType(s);
  if (!type) return Destination::ElectronicsMenu;
  const double max_scale = AskNumber(s, {14, 20, "Enter maximum scale of meter: "});
  Convert(s, *type, max_scale);

  return RecalculateOrMenu(s, Destination::Telemetry, kTelemetryRecalculatePrompt);
}

}  // namespace vlx
