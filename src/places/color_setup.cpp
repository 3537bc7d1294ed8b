#include "places/color_setup.h"

#include <array>
#include <vector>

#include "toolkit/asking.h"

namespace vlx {
namespace {

void DrawColorSetup(Session& s) {
  s.console.ClearScreen();
  s.console.SetColors(15, 0);
  s.console.ClearScreen();
  for (const ColorPreset& preset : kColorPresets) {
    s.console.PutText(preset.caption);
    s.console.EndLine();
  }
  for (const char* line : {"[ESC] MENU", "", "Select"}) {
    s.console.PutText(line);
    s.console.EndLine();
  }
}

// The key of each preset, in the presets' order.
constexpr std::array<Key, 4> kPresetKeys = {PcKeyNamed("F1"), PcKeyNamed("F2"), PcKeyNamed("F3"),
                                            PcKeyNamed("F4")};
static_assert(kPresetKeys.size() == kColorPresets.size());

// Esc back to the menu, or F1 to F4 for the preset of that number.
std::vector<KeyOutcome> ColorSetupKeys() {
  std::vector<KeyOutcome> keys = {{kEsc, Destination::ElectronicsMenu}};
  for (int preset = 0; preset < static_cast<int>(kPresetKeys.size()); ++preset) {
    keys.push_back({kPresetKeys[preset], preset});
  }
  return keys;
}

}  // namespace

Destination ColorSetup(Session& s) {
  DrawColorSetup(s);
  const Outcome chosen = WaitForKey(s, ColorSetupKeys(), kBeepAtOtherKeys);
  if (const int* preset = std::get_if<int>(&chosen)) {
    s.scheme = kColorPresets[*preset].scheme;
    // A file that cannot be written leaves the choice for this run only.
    if (!WriteColorFile(s.options.color_file, s.scheme)) s.machine.Beep();
  }
  return Destination::ElectronicsMenu;
}

void LoadColorScheme(Session& s) {
  s.scheme = ReadColorFile(s.options.color_file).value_or(kFallbackScheme);
}

}  // namespace vlx
