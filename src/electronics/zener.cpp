#include "electronics/zener.h"

#include <cmath>
#include <string>
#include <string_view>

#include "shell/topic_screen.h"
#include "shell/chrome.h"
#include "shell/prompts.h"
#include "shell/single_precision.h"
#include "shell/topic_key_loop.h"

namespace vlx {
namespace {

constexpr std::string_view kTitle = "ZENER DIODE VOLTAGE REGULATOR DESIGN";
constexpr std::string_view kOpeningBar =
    " [Any other key to cont.]      [M] Electronics menu      [ESC] Electrical menu ";
constexpr std::string_view kResultBar =
    " [R] Re calculate           [M] Electronics menu         [ESC] Electrical menu ";
constexpr int kFirstEntryRow = 5;
constexpr int kLastEntryRow = 13;

// INT(x * scale + 0.5) / scale: half up to 1/scale.
double RoundHalfUp(double value, double scale) { return std::floor(value * scale + 0.5) / scale; }

// The opening screen: title bar and a key bar asking whether to go on.
void DrawOpening(Session& s) {
  OpenTopicScreen(s, 23, kTitle);
  ShowKeyBar(s, kOpeningBar);
}

// Row 25 blanked in the text colours, cursor hidden.
void EraseKeyBar(Session& s) {
  s.console.SetCursorVisible(false);
  s.PrintAt(25, 1, std::string(79, ' '));
}

// The five prompts on every other row from row 5; currents typed in mA.
ZenerEntries AskEntries(Session& s) {
  s.console.SetCursorVisible(true);
  ZenerEntries e;
  e.vin_min = AskNumber(
      s, {5, 1, "Enter Minimum D.C. input voltage (Must exceed voltage of zener diode): "});
  e.vin_max = AskNumber(
      s, {7, 1, "Enter Maximum D.C. input voltage (Must exceed voltage of zener diode): "});
  e.load_min_a = AskNumber(s, {9, 1, "Enter Minimum load current (in Ma.): "}) * 0.001;
  e.load_max_a = AskNumber(s, {11, 1, "Enter Maximum load current (in Ma.): "}) * 0.001;
  e.zener_volts = AskNumber(s, {13, 1, "Enter voltage rating of zener diode: "});
  return e;
}

// Asks until the entries give a design; a set that cannot is refused with
// a beep and the entry rows are cleared for a new set.
ZenerDesign AskForDesign(Session& s) {
  for (;;) {
    if (const auto design = DesignZenerRegulator(AskEntries(s))) return *design;
    s.console.Beep();
    for (int row = kFirstEntryRow; row <= kLastEntryRow; ++row) {
      s.PrintAt(row, 1, std::string(79, ' '));
    }
  }
}

// The results between two double rules, from row 14.
void ShowDesign(Session& s, const ZenerDesign& design) {
  s.PrintAt(14, 1, s.rules.double_line);
  PrintMaskedAt(s, 15, 1, "Required series resistance is ########", design.series_ohms);
  s.console.PutText(" \xEA");
  PrintMaskedAt(s, 17, 1, "Minimum power rating for zener diode is ####.####",
                design.zener_watts);
  s.console.PutText(" Watts");
  int closing_row = 18;
  if (design.no_load_watts) {
    PrintMaskedAt(s, 19, 1, "Minimum no load power rating for zener diode is ####.####",
                  *design.no_load_watts);
    s.console.PutText(" Watts");
    closing_row = 20;
  }
  s.PrintAt(closing_row, 1, s.rules.double_line);
}

}  // namespace

std::optional<ZenerDesign> DesignZenerRegulator(const ZenerEntries& e) {
  const double design_current = e.load_max_a * 1.1;
  if (design_current == 0) return std::nullopt;
  const double series_ohms = (e.vin_min - e.zener_volts) / design_current;
  if (series_ohms == 0) return std::nullopt;
  ZenerDesign design;
  design.zener_watts = ((e.vin_max - e.zener_volts) / series_ohms - e.load_min_a) * e.zener_volts;
  design.series_ohms = RoundHalfUp(series_ohms, 10);
  design.zener_watts = RoundHalfUp(design.zener_watts, 100);
  if (e.load_min_a != 0) {
    if (design.series_ohms == 0) return std::nullopt;
    const float watts = ToSingle((e.vin_max - e.zener_volts) / design.series_ohms * e.zener_volts);
    design.no_load_watts = ToSingle(RoundHalfUp(watts, 100));
  }
  return design;
}

Destination ZenerTopic(Session& s) {
  s.rules.Shorten();
  DrawOpening(s);
  s.key_choice = s.console.NextKey();
  EraseKeyBar(s);
  if (s.key_choice == std::string(1, kEscKey)) {
    s.console.ClearScreen();
    return Destination::ElectricalMenu;
  }
  if (UpperCase(s.key_choice) == "M") return Destination::ElectronicsMenu;
  ShowDesign(s, AskForDesign(s));
  BlankBottomBar(s);
  ShowKeyBar(s, kResultBar);
  return ElectronicsResultLoop(s, Destination::Zener, OtherKeys::Ignore);
}

}  // namespace vlx
