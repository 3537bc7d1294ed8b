/*
 * Collects line voltage, amplifier power and number of speakers, then how the transformers are
 * marked, and shows the tap to use at each speaker. The first three entries are repeated until
 * accepted, which keeps the divisors in SpeakerTap above 0. The marking decides both the formula
 * and the unit printed after the number.
 */
#include "electronics/loudspeaker.h"

#include <string_view>

#include "electronics/loudspeaker_calc.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::string_view kTitle =
    "                  DESIGN CONSTANT VOLTAGE LOUDSPEAKER CIRCUIT                   ";

// Polls for W or Z (either case); Esc abandons the topic; others beep.
TapMarking AskMarking(Session& s) {
  s.PrintAt(9, 12, "Indicate transformer markings [W] Watts [Z] Impedance in ohms: ");
  // A key's outcome carries a plain int or a Destination, so the marking travels as its enum value
  // and is cast back below.
  const Outcome marking = WaitForKey(s,
                                     {{Key::Char('W'), static_cast<int>(TapMarking::Watts)},
                                      {Key::Char('Z'), static_cast<int>(TapMarking::Impedance)},
                                      {kEsc, Destination::ElectronicsMenu}},
                                     kBeepAtOtherKeys);
  // The return type has no room for a menu destination, so leaving is done by exception, which
  // also skips the rest of LoudspeakerTopic.
  if (const auto* leave = std::get_if<Destination>(&marking)) throw LeaveTopic{*leave};
  return static_cast<TapMarking>(std::get<int>(marking));
}

// The tap advice between two rules, and the hint on turning one speaker up.
void ShowTap(Session& s, double tap, TapMarking marking) {
  s.PrintAt(11, 1, s.rules.single_line);
  s.PrintAt(13, 22, "Connect all primaries in parallel, using");
  PrintMaskedAt(s, 14, 22, kSpeakerTapMask, tap);
  // The unit must follow the same marking that SpeakerTap was given, or the number would be read
  // as the wrong quantity.
  s.console.PutText(marking == TapMarking::Watts ? " Watts" : " Ohms");
  s.PrintAt(16, 1, s.rules.single_line);
  s.PrintAt(18, 15, "You may increase the volume at a certain speaker by");
  s.PrintAt(19, 15, "increasing the wattage tap or decreasing the impedance");
  s.PrintAt(20, 15, "tap at that speaker.");
}

}  // namespace

Destination LoudspeakerTopic(Session& s) {
  OpenTopicScreen(s, 1, kTitle);
  const double line_volts = AskUntil(s, {3, 20, "Enter amplifier output voltage (25 or 70): "},
                                     LineVoltageAccepted, Reask::BlankAt(3, 1, 79));
  const double amplifier_watts =
      AskUntil(s, {4, 20, "Enter amplifier maximum output power (Watts): "}, AmplifierPowerAccepted,
               Reask::Blank(55));
  const double speakers = AskUntil(s, {5, 20, "Enter number of speakers to be connected: "},
                                   SpeakerCountAccepted, Reask::Blank(50));
  s.PrintAt(7, 1, s.rules.single_line, Slot::RuleFg, Slot::RuleBg);
  const TapMarking marking = AskMarking(s);
  // With 70 V, 100 W and 10 speakers the advice is 10 Watts, or 490 Ohms for impedance markings.
  ShowTap(s, SpeakerTap(line_volts, amplifier_watts, speakers, marking), marking);
  ShowKeyBar(s, kLoudspeakerResultBar, false);
  return ElectronicsResultKeys(s, Destination::Loudspeaker, kBeepAtOtherKeys);
}

}  // namespace vlx
