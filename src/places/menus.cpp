/*
 * Draws the two menus and waits for the key that leaves them. Each menu has one item table, which
 * DrawItems prints and MenuKeys turns into accepted keys, so a letter on the screen and the place
 * it opens come from the same entry. The menus record themselves in the session's active_menu,
 * draw everything, and only then wait; the destination that comes back is returned to the caller.
 * Esc leads from either menu to the other.
 */
#include "places/menus.h"

#include <string>
#include <vector>

#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"
#include "toolkit/version.h"

namespace vlx {

// One column of items on rows 3 to 21. The count of 19 is also written in the header and in the
// parameters of DrawItems and MenuKeys, so a new item means changing it there too.
const std::array<MenuItem, 19> kElectronicsMenuItems = {{
    {'A', 3, 3, "A) 555 Monostable or Astable multivibrator design      (Requires Graphics)", Destination::Timer555},
    {'B', 4, 3, "B) Balanced and Unbalanced Attenuator design           (Requires Graphics)", Destination::Attenuator},
    {'C', 5, 3, "C) Design Zener Diode circuit for power supplies", Destination::Zener},
    {'D', 6, 3, "D) Calculate shunt resistance for ammeter", Destination::AmmeterShunt},
    {'E', 7, 3, "E) Calculate multiplier resistance for voltmeter", Destination::VoltmeterMultiplier},
    {'F', 8, 3, "F) db Gain or Loss", Destination::Decibel},
    {'G', 9, 3, "G) Convert Degrees F>C or C>F", Destination::TemperatureElectronics},
    {'H', 10, 3, "H) D.C. Ohms Law", Destination::OhmsLaw},
    {'I', 11, 3, "I) Parallel Resistor Calculations", Destination::ParallelResistors},
    {'J', 12, 3, "J) Find Resonant Frequency", Destination::Resonance},
    {'K', 13, 3, "K) Color Coding for Resistors", Destination::ResistorColorCode},
    {'L', 14, 3, "L) Color Coding for Transformer Leads                  (Requires Graphics) ", Destination::TransformerLeads},
    {'M', 15, 3, "M) Design Constant Voltage Loudspeaker Circuit", Destination::Loudspeaker},
    {'N', 16, 3, "N) Find characteristic impedance of coax. cable", Destination::Coax},
    {'O', 17, 3, "O) Calculate inductance when coil dimensions known", Destination::CoilInductance},
    {'P', 18, 3, "P) Calculate number of turns for a known inductance", Destination::CoilTurns},
    {'Q', 19, 3, "Q) Calculate voltage divider resistors for power supply", Destination::VoltageDivider},
    {'R', 20, 3, "R) Telemetry signal conversions", Destination::Telemetry},
    {'S', 21, 3, "S) Color Setup for This Program", Destination::ColorSetup},
}};

// Two columns: A to M start at column 3, N to S at column 40. A left-hand text has room for 37
// characters; a longer one would reach column 40, where the right-hand items are printed over it.
const std::array<MenuItem, 19> kElectricalMenuItems = {{
    {'A', 3, 3, "A) Convert Degrees F>C & C>F", Destination::TemperatureElectrical},
    {'B', 4, 3, "B) Calculate True Power", Destination::TruePower},
    {'C', 5, 3, "C) 1 or 3 Phase Watts/Kw", Destination::Watts},
    {'D', 6, 3, "D) 1 or 3 Phase Amps", Destination::Amps},
    {'E', 7, 3, "E) Required Pump HorsePower", Destination::PumpHorsepower},
    {'F', 8, 3, "F) R.P.M. or Frequency", Destination::Speed},
    {'G', 9, 3, "G) Find Conductor Size of known Amps", Destination::ConductorSize},
    {'H', 10, 3, "H) Standard Wire Size Table", Destination::WireSizeTable},
    {'I', 11, 3, "I) Maximum Wires in Conduit", Destination::ConduitFill},
    {'J', 12, 3, "J) Series Universal Motor (Graphics)", Destination::UniversalMotor},
    {'K', 13, 3, "K) Split Phase Motor      (Graphics)", Destination::SplitPhaseMotor},
    {'L', 14, 3, "L) Capacitor Start Motor  (Graphics)", Destination::CapacitorStartMotor},
    {'M', 15, 3, "M) Perm. Split Cap. Motor (Graphics)", Destination::PscMotor},
    {'N', 3, 40, "N) Shaded Pole Motor         (Graphics)", Destination::ShadedPoleMotor},
    {'O', 4, 40, "O) Delta-Wye Transformer     (Graphics)", Destination::DeltaWye},
    {'P', 5, 40, "P) Delta-Delta Transformer   (Graphics) ", Destination::DeltaDelta},
    {'Q', 6, 40, "Q) Open Delta Transformer    (Graphics) ", Destination::OpenDelta},
    {'R', 7, 40, "R) 1 Phase Full Load Motor Currents", Destination::SinglePhaseMotorTable},
    {'S', 8, 40, "S) 3 Phase Full Load Motor Currents", Destination::ThreePhaseMotorTable},
}};

namespace {

constexpr std::string_view kElectronicsTitle =
    "                               ELECTRONICS MENU                                 ";
// ElectricalMenu prints this without calling BlankTopBar first, so the blanks around the words are
// what carries the bar colours across the row.
constexpr std::string_view kElectricalTitle =
    "                        ELECTRICAL CALCULATIONS AND TABLES                      ";

// Item texts in the text colours, then their letters again in the accent colours.
void DrawItems(Session& s, const std::array<MenuItem, 19>& items) {
  s.Use(Slot::TextFg, Slot::TextBg);
  for (const MenuItem& item : items) s.PrintAt(item.row, item.column, item.text);
  s.Use(Slot::AccentFg, Slot::AccentBg);
  // The letter goes onto the first cell of the item's text, so each text has to begin with its own
  // letter. This pass must stay second, or the texts would cover the accented letters.
  for (const MenuItem& item : items) s.PrintAt(item.row, item.column, std::string(1, item.letter));
}

// Chooses the text colours itself because DrawItems leaves the accent colours in force, and blanks
// the bottom bar before the new keys are shown on it.
void DrawMenuKeyBar(Session& s, std::string_view bar) {
  s.Use(Slot::TextFg, Slot::TextBg);
  BlankBottomBar(s);
  ShowKeyBar(s, bar);
}

// The keys of a menu: Esc as given, 0 for its exit prompt, and the letter
// of every item that leads somewhere yet.
std::vector<KeyOutcome> MenuKeys(const Session& s, const std::array<MenuItem, 19>& items,
                                 KeyOutcome esc, Destination exit) {
  // Esc and 0 are added without asking CanOpen, so a menu can be left even when none of its items
  // can be opened.
  std::vector<KeyOutcome> keys = {esc, {Key::Char('0'), exit}};
  for (const MenuItem& item : items) {
    // An item that cannot be opened is still drawn, but its letter stays out of the list and is
    // handled like any other unlisted key.
    if (s.CanOpen(item.opens)) {
      // The row and column are those DrawItems used, so the outcome carries the cell where its
      // letter stands.
      keys.push_back({Key::Char(item.letter), item.opens, false, item.row, item.column});
    }
  }
  return keys;
}

}  // namespace

// The second clear runs with the text colours chosen, whereas ElectricalMenu clears once under
// whatever colours are current on entry.
Destination ElectronicsMenu(Session& s) {
  s.console.ClearScreen();
  s.Use(Slot::TextFg, Slot::TextBg);
  s.console.ClearScreen();
  // The value 1 stands for this menu and 2 for the electrical one; it is set before the wait, so
  // it already holds when a key leads on to another place.
  s.active_menu = 1;
  BlankTopBar(s);
  s.PrintAt(1, 1, kElectronicsTitle, Slot::BarFg, Slot::BarBg);
  DrawDoubleFrame(s, 23);
  DrawItems(s, kElectronicsMenuItems);
  DrawMenuKeyBar(s, kElectronicsMenuBar);
  // The third value is true here, while MenuKeys passes false for the item letters and the
  // electrical menu's Esc leaves it at its default.
  const KeyOutcome esc{kEsc, Destination::ElectricalMenu, true};
  // The key list is built anew on each visit, so CanOpen is asked again every time the menu is
  // shown.
  return WaitForPlace(s, MenuKeys(s, kElectronicsMenuItems, esc, Destination::ElectronicsExit),
                      kBeepAtOtherKeys);
}

Destination ElectricalMenu(Session& s) {
  s.active_menu = 2;
  s.console.ClearScreen();
  s.PrintAt(1, 1, kElectricalTitle, Slot::BarFg, Slot::BarBg);
  DrawDoubleFrame(s, 16);
  DrawItems(s, kElectricalMenuItems);
  // DrawItems ended in the accent colours, so the text colours have to be chosen again before the
  // version is printed.
  s.Use(Slot::TextFg, Slot::TextBg);
  s.PrintAt(17, 26, ProgramVersion());
  DrawMenuKeyBar(s, kElectricalMenuBar);
  const KeyOutcome esc{kEsc, Destination::ElectronicsMenu};
  return WaitForPlace(s, MenuKeys(s, kElectricalMenuItems, esc, Destination::ElectricalExit),
                      kBeepAtOtherKeys);
}

}  // namespace vlx
