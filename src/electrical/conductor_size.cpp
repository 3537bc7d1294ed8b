/*
 * Reads one current and answers it for both insulation groups on the same screen, one block above
 * the other. The amps entered go unchanged to ShowSize for each group, which leaves the lookup to
 * ConductorFor and only chooses column and wording. The key pressed afterwards decides the
 * Destination returned.
 */
#include "electrical/conductor_size.h"

#include <string>
#include <string_view>

#include "electrical/code_note.h"
#include "electrical/conductor_size_calc.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::string_view kTitle =
    "              ALLOWABLE AMP CAPACITIES OF INSULATED COPPER WIRE               ";
constexpr std::string_view kScope =
    "Ratings are for non-motor use and no more than 3 conductors in conduit/raceway";
constexpr std::string_view kThwTypes =
    "Types RH/RHW/RUH(14,2)/THW/THWN/XHHW For 14,12,10 ga: FEP/FEPB/RHH/THHN/XHHW";
constexpr std::string_view kTwTypes = "Types RUW(14-2), T, TW";

// The size found on a row, or further left the group's limit when the
// current exceeds it.
void ShowSize(Session& s, int row, const InsulationGroup& group, double amps) {
  const ConductorAnswer answer = ConductorFor(group, amps);
  if (answer.is_size) {
    // The view is turned into a std::string first because a literal and a string_view cannot be
    // joined with +.
    s.PrintAt(row, 28, "Minimum wire size= " + std::string(answer.text));
  } else {
    // The message is a whole sentence, so it goes out without the size prefix.
    s.PrintAt(row, 24, answer.text);
  }
}

}  // namespace

Destination ConductorSizeTopic(Session& s) {
  OpenTopicScreen(s, 1, kTitle);
  s.PrintAt(2, 1, kScope);
  s.PrintAt(3, 1, s.rules.equals);

  const double amps =
      AskUntil(s, {4, 30, "Enter Amps: "}, kConductorAmpsRule, Reask::BlankAt(4, 1, 79));

  s.PrintAt(5, 1, s.rules.equals);
  s.PrintAt(6, 3, kThwTypes, Slot::AccentFg, Slot::AccentBg);
  ShowSize(s, 8, kThwGroup, amps);
  s.PrintAt(9, 1, s.rules.equals);
  s.PrintAt(10, 3, kTwTypes, Slot::AccentFg, Slot::AccentBg);
  ShowSize(s, 11, kTwGroup, amps);
  ShowCodeNote(s);

  ShowKeyBar(s, kElectricalResultBar);
  return ElectricalResultKeys(s, Destination::ConductorSize, kBeepAtOtherKeys);
}

}  // namespace vlx
