/*
 * Asks for a capacitance and an inductance, works out one frequency in hertz and prints it scaled
 * to three units before the result keys take over.
 */
#include "electronics/resonance.h"

#include "electronics/resonance_calc.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::string_view kTitle =
    "                            FIND RESONANT FREQUENCY                             ";

}  // namespace

Destination ResonanceTopic(Session& s) {
  OpenTopicScreen(s, 1, kTitle);
  const double capacitance_uf = AskNumber(s, {3, 27, "Enter Capacitance in ufd: "});
  const double inductance_uh = AskNumber(s, {4, 27, "Enter Inductance in uH:   "});
  s.PrintAt(6, 1, s.rules.single_line);
  // 1 ufd and 1 uH give 1 / (0.000001 x 6.28), about 159,236 Hz. A zero or negative product gives
  // NaN, which stays NaN through both divisions below.
  const double hz = ResonantHzFromEntries(capacitance_uf, inductance_uh);
  PrintMaskedAt(s, 8, 24, kResonantHzMask, hz);
  s.console.PutText(" Hz");
  PrintMaskedAt(s, 10, 24, kResonantKhzMask, hz / kHertzInAKilohertz);
  s.console.PutText(" kHz");
  PrintMaskedAt(s, 12, 24, kResonantMhzMask, hz / kHertzInAMegahertz);
  s.console.PutText(" MHz");
  ShowKeyBar(s, kResonanceResultBar);
  return ElectronicsResultKeys(s, Destination::Resonance, kIgnoreOtherKeys);
}

}  // namespace vlx
