/*
 * Runs one attenuator design from the choice of pad to its schematic. The chosen number becomes a
 * PadType, AskEntries collects the impedances and the loss, and DesignPad returns the resistor
 * arms or nothing. A design goes to ShowPadDiagram, no design to RefuseDesign, and either way the
 * topic names itself as the next destination.
 */
#include "electronics/attenuator.h"

#include <array>
#include <string>
#include <string_view>

#include "electronics/attenuator_calc.h"
#include "electronics/attenuator_diagrams.h"
#include "numbers/single_precision.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::string_view kRefusal = "More attenuation is required ! [Press any key to re-input]";

constexpr std::array<std::string_view, 4> kPadChoices = {
    "1. Unbalanced  T-pad", "2. Balanced    H-pad", "3. Unbalanced PI-pad", "4. Balanced    O-pad"};

constexpr ChoiceScreen kEntryScreen = {
    .title_column = 1,
    .title = " ATTENUATOR DESIGN (100 db Max)                  T-PAD   H-PAD   PI-PAD   O-PAD ",
    .top_row = 3,
    .left_column = 19,
    .bottom_row = 8,
    .right_column = 60,
    .choice_column = 29,
    .choices = kPadChoices,
    .key_bar = kAttenuatorPadBar,
};

// Pad screen titles, in the order of PadType.
constexpr std::array<std::string_view, 4> kPadTitles = {
    "UNBALANCED    T-PAD", "BALANCED      H-PAD", "UNBALANCED   PI-PAD", "BALANCED     O-PAD"};

// The three entries under the pad's title.
PadEntries AskEntries(Session& s, PadType type) {
  // PadType counts from 1 and the titles from 0, hence the subtraction.
  s.PrintAt(10, 30, kPadTitles[static_cast<int>(type) - 1]);
  // Each title is 19 characters wide, so the rule of line-drawing characters fits under all four.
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
  s.machine.Beep();
  s.PrintAt(s.console.CursorRow(), 13, kRefusal);
  WaitForAnyKey(s);
}

}  // namespace

Destination AttenuatorTopic(Session& s) {
  DrawChoiceScreen(s, kEntryScreen);
  // Unlike other numbered choices, keys not offered here beep.
  const Outcome pad = ChooseNumbered(s, 4, kElectronicsChoiceExits, kBeepAtOtherKeys);
  if (const auto* leave = std::get_if<Destination>(&pad)) return *leave;
  BlankBottomBar(s);
  s.console.SetCursorVisible(false);
  // The cast relies on the choices 1 to 4 being listed in the order of the PadType values.
  const auto type = static_cast<PadType>(std::get<int>(pad));
  const PadEntries entries = AskEntries(s, type);
  // A T-pad from 600 to 50 ohms at 3 dB is refused: its output arm would be about 150 - 492 ohms,
  // which is negative. Entries of 0 or less get the same refusal.
  if (const auto design = DesignPad(type, entries)) {
    ShowPadDiagram(s, type, entries, *design);
  } else {
    RefuseDesign(s);
  }
  return Destination::Attenuator;
}

}  // namespace vlx
