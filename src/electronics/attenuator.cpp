#include "electronics/attenuator.h"

#include <array>
#include <string>
#include <string_view>

#include "electronics/attenuator_design.h"
#include "electronics/attenuator_diagrams.h"
#include "electronics/choice_box.h"
#include "shell/choice_wait.h"
#include "shell/chrome.h"
#include "shell/prompts.h"
#include "shell/single_precision.h"
#include "shell/topic_key_loop.h"

namespace vlx {
namespace {

constexpr std::string_view kTitleBar =
    " ATTENUATOR DESIGN (100 db Max)                  T-PAD   H-PAD   PI-PAD   O-PAD ";
constexpr std::string_view kEntryKeyBar =
    " [Select 1-4]            [M] Electronic menu             [ESC] Electrical menu ";
constexpr std::string_view kRefusal = "More attenuation is required ! [Press any key to re-input]";

constexpr std::array<std::string_view, 4> kPadChoices = {
    "1. Unbalanced  T-pad", "2. Balanced    H-pad", "3. Unbalanced PI-pad", "4. Balanced    O-pad"};

// Pad screen titles, in the order of PadType.
constexpr std::array<std::string_view, 4> kPadTitles = {
    "UNBALANCED    T-PAD", "BALANCED      H-PAD", "UNBALANCED   PI-PAD", "BALANCED     O-PAD"};

// Title bar, the box with the four pads and the key bar.
void DrawEntryScreen(Session& s) {
  s.console.ClearScreen();
  BlankTopBar(s);
  s.PrintAt(1, 1, kTitleBar, Slot::BarFg, Slot::BarBg);
  DrawChoiceBox(s, 3, 8);
  s.Use(Slot::AccentFg, Slot::AccentBg);
  for (int i = 0; i < static_cast<int>(kPadChoices.size()); ++i) {
    s.PrintAt(4 + i, 29, kPadChoices[i]);
  }
  s.Use(Slot::TextFg, Slot::TextBg);
  BlankBottomBar(s);
  ShowKeyBar(s, kEntryKeyBar);
}

// The three entries under the pad's title.
PadEntries AskEntries(Session& s, PadType type) {
  s.PrintAt(10, 30, kPadTitles[static_cast<int>(type) - 1]);
  s.PrintAt(11, 30, std::string(19, '\xC4'));
  PadEntries entries;
  entries.input_ohms = ToSingle(AskNumber(s, {12, 25, "Enter input impedance (ohms): "}));
  entries.output_ohms = ToSingle(AskNumber(s, {13, 25, "Enter output impedance (ohms): "}));
  entries.attenuation_db = AskNumber(s, {14, 25, "Enter desired attenuation in decibels: "});
  return entries;
}

// The refusal one row below the entries; any key goes back to the choice.
void RefuseDesign(Session& s) {
  s.console.EndLine();
  s.console.Beep();
  s.PrintAt(s.console.CursorRow(), 13, kRefusal);
  s.console.NextKey();
}

}  // namespace

Destination AttenuatorTopic(Session& s) {
  DrawEntryScreen(s);
  const char key = AwaitChoice(s, "1234M\x1b");
  if (key == 'M') return Destination::ElectronicsMenu;
  if (key == kEscKey) {
    s.console.ClearScreen();
    return Destination::ElectricalMenu;
  }
  BlankBottomBar(s);
  s.console.SetCursorVisible(false);
  const auto type = static_cast<PadType>(key - '0');
  const PadEntries entries = AskEntries(s, type);
  if (const auto design = DesignPad(type, entries)) {
    ShowPadDiagram(s, type, entries, *design);
  } else {
    RefuseDesign(s);
  }
  return Destination::Attenuator;
}

}  // namespace vlx
