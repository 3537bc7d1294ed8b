#include "electronics/zener.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "electronics/zener_calc.h"
#include "numbers/number_format.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::string_view kTitle = "ZENER DIODE VOLTAGE REGULATOR DESIGN";
constexpr std::string_view kVinMinPrompt =
    "Enter Minimum D.C. input voltage (Must exceed voltage of zener diode): ";
constexpr std::string_view kVinMaxPrompt =
    "Enter Maximum D.C. input voltage (Must exceed voltage of zener diode): ";
constexpr int kFirstEntryRow = 5;
constexpr int kLastEntryRow = 13;

// The opening screen: title bar and a key bar asking whether to go on.
void DrawOpening(Session& s) {
  OpenTopicScreen(s, 23, kTitle);
  ShowKeyBar(s, kZenerOpeningBar);
}

// Row 25 blanked in the text colours, cursor hidden.
void EraseKeyBar(Session& s) {
  s.console.SetCursorVisible(false);
  EraseRows(s, 25, 25);
}

// The five prompts from column 1, each below the entry before with one
// empty row between (rows 5 to 13); currents typed in mA. The cells the
// five entries took are added to taken.
ZenerEntries AskEntries(Session& s, DrawnPlaces& taken) {
  s.console.SetCursorVisible(true);
  ZenerEntries e;
  e.vin_min = AskNumber(s, {kFirstEntryRow, 1, kVinMinPrompt}, taken);
  s.console.EndLine();
  e.vin_max = AskNumber(s, {0, 1, kVinMaxPrompt}, taken);
  s.console.EndLine();
  e.load_min_a =
      AmpsFromMilliamps(AskNumber(s, {0, 1, "Enter Minimum load current (in Ma.): "}, taken));
  s.console.EndLine();
  e.load_max_a =
      AmpsFromMilliamps(AskNumber(s, {0, 1, "Enter Maximum load current (in Ma.): "}, taken));
  s.console.EndLine();
  e.zener_volts = AskNumber(s, {0, 1, "Enter voltage rating of zener diode: "}, taken);
  return e;
}

// Asks until the entries give a design; a set that cannot is refused with
// a beep, and the rows it took and any cell its entries reached beyond them
// are cleared for a new set.
ZenerDesign AskForDesign(Session& s) {
  for (;;) {
    DrawnPlaces taken;
    if (const auto design = DesignZenerRegulator(AskEntries(s, taken))) return *design;
    s.machine.Beep();
    const int last_entry_row = std::max(kLastEntryRow, s.console.CursorRow() - 1);
    EraseRows(s, kFirstEntryRow, last_entry_row);
    s.console.BlankPlaces(taken);
  }
}

// Text printed at the cursor, then an end of line.
void PrintLine(Session& s, std::string_view text) {
  s.console.PutText(text);
  s.console.EndLine();
}

// The results between two double rules, on the rows below the last entry.
void ShowDesign(Session& s, const ZenerDesign& design) {
  PrintLine(s, s.rules.double_line);
  PrintLine(s, FormatWithMask(kZenerSeriesMask, design.series_ohms) + " \xEA");
  s.console.EndLine();
  PrintLine(s, FormatWithMask(kZenerWattsMask, design.zener_watts) + " Watts");
  if (design.no_load_watts) {
    s.console.EndLine();
    PrintLine(s, FormatWithMask(kZenerNoLoadWattsMask, *design.no_load_watts) + " Watts");
  }
  PrintLine(s, s.rules.double_line);
}

}  // namespace

Destination ZenerTopic(Session& s) {
  s.rules.Shorten();
  DrawOpening(s);
  // Any other key goes on to the entries.
  const Outcome opening = WaitForKey(s,
                                     {{Key::Char('M'), Destination::ElectronicsMenu},
                                      {kEsc, Destination::ElectricalMenu, true}},
                                     AnyOtherKey(0));
  EraseKeyBar(s);
  if (const auto* leave = std::get_if<Destination>(&opening)) return *leave;
  ShowDesign(s, AskForDesign(s));
  BlankBottomBar(s);
  ShowKeyBar(s, kZenerResultBar);
  return ElectronicsResultKeys(s, Destination::Zener, kIgnoreOtherKeys);
}

}  // namespace vlx
