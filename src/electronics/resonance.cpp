/*
 * Turns one pair of entries into a single frequency in hertz, then shows that value three times,
 * scaled for Hz, kHz and MHz. Microfarads and microhenries are brought to farads and henries
 * before the root is taken, so the formula itself works in base units only.
 */
#include "electronics/resonance.h"

#include <cmath>
#include <limits>

#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::string_view kTitle =
    "                            FIND RESONANT FREQUENCY                             ";

// The rounded two pi the calculation has always used.
constexpr double kRoundedTwoPi = 6.28;
// Serves twice: as micro-units per unit for the entries, and as hertz per megahertz for the last
// result line.
constexpr double kMicro = 1000000;

}  // namespace

double ResonantHz(double capacitance_farads, double inductance_henries) {
  const double product = capacitance_farads * inductance_henries;
  // Written as a negated test so that a NaN product is refused too; a zero product would otherwise
  // divide by zero.
  if (!(product > 0)) return std::numeric_limits<double>::quiet_NaN();
  return 1 / (std::sqrt(product) * kRoundedTwoPi);
}

double ResonantHzFromEntries(double capacitance_uf, double inductance_uh) {
  // For 1 uF and 1 uH the product is 1e-12, its root 1e-6, and the result about 159,236 Hz.
  return ResonantHz(capacitance_uf / kMicro, inductance_uh / kMicro);
}

Destination ResonanceTopic(Session& s) {
  OpenTopicScreen(s, 1, kTitle);
  const double capacitance_uf = AskNumber(s, {3, 27, "Enter Capacitance in ufd: "});
  const double inductance_uh = AskNumber(s, {4, 27, "Enter Inductance in uH:   "});
  s.PrintAt(6, 1, s.rules.single_line);
  const double hz = ResonantHzFromEntries(capacitance_uf, inductance_uh);
  PrintMaskedAt(s, 8, 24, kResonantHzMask, hz);
  s.console.PutText(" Hz");
  PrintMaskedAt(s, 10, 24, "        or          ######,.###", hz / 1000);
  s.console.PutText(" kHz");
  PrintMaskedAt(s, 12, 24, "        or          ###,.######", hz / kMicro);
  s.console.PutText(" MHz");
  ShowKeyBar(s, kResonanceResultBar);
  return ElectronicsResultKeys(s, Destination::Resonance, kIgnoreOtherKeys);
}

}  // namespace vlx
