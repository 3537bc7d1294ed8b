#include "places/color_setup.h"

#include "toolkit/asking.h"

namespace vlx {
namespace {

constexpr unsigned char kF1Scan = 59;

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

// The preset a key chooses: 0 to 3 for F1 to F4, -1 for any other key.
int PresetFor(const std::string& key) {
  if (key.size() != 2 || key[0] != '\0') return -1;
  const int index = static_cast<unsigned char>(key[1]) - kF1Scan;
  return index >= 0 && index < static_cast<int>(kColorPresets.size()) ? index : -1;
}

}  // namespace

Destination ColorSetup(Session& s) {
  for (;;) {
    DrawColorSetup(s);
    const std::string key = s.console.NextKey();
    if (key == std::string(1, kEscKey)) return Destination::ElectronicsMenu;
    if (const int preset = PresetFor(key); preset >= 0) {
      s.scheme = kColorPresets[preset].scheme;
      // A file that cannot be written leaves the choice for this run only.
      if (!WriteColorFile(s.options.color_file, s.scheme)) s.console.Beep();
      return Destination::ElectronicsMenu;
    }
    s.console.Beep();
  }
}

void LoadColorScheme(Session& s) {
  s.scheme = ReadColorFile(s.options.color_file).value_or(kFallbackScheme);
}

}  // namespace vlx
