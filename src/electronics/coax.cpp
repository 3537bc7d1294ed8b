#include "electronics/coax.h"

#include <string>
#include <vector>

#include "electronics/coax_calc.h"
#include "toolkit/asking.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr int kListColumn = 25;
constexpr int kFirstListRow = 9;

// Title and rule on a cleared screen.
void DrawHeading(Session& s) {
  s.console.ClearScreen();
  s.PrintAt(1, 1, "               FIND CHARACTERISTIC IMPEDANCE OF COAXIAL CABLE");
  s.console.EndLine();
  s.PrintAt(2, 1, s.rules.equals, Slot::RuleFg, Slot::RuleBg);
}

struct Diameters {
  double inner;
  double outer;
};

// Asks both diameters until the inner is not the larger, each refusal with
// a beep and a fresh screen.
Diameters AskDiameters(Session& s) {
  for (;;) {
    DrawHeading(s);
    Diameters d;
    d.inner = AskNumber(s, {4, 1, "                Enter OUTSIDE diameter of INNER conductor: "});
    d.outer = AskNumber(s, {5, 1, "                Enter INSIDE  diameter of OUTER conductor: "});
    if (CoaxDiametersAccepted(d.inner, d.outer)) return d;
    s.machine.Beep();
  }
}

// The list of dielectrics between two dashed rules, keys in accent colours.
void DrawDielectricList(Session& s) {
  s.PrintAt(7, kListColumn, "TYPE OF DIELECTRIC");
  s.PrintAt(8, kListColumn, "------------------", Slot::RuleFg, Slot::RuleBg);
  int row = kFirstListRow;
  for (const Dielectric& d : kDielectrics) s.PrintAt(row++, kListColumn, d.line);
  s.PrintAt(row, kListColumn, "-----------------", Slot::RuleFg, Slot::RuleBg);
  row = kFirstListRow;
  for (const Dielectric& d : kDielectrics) {
    s.PrintAt(row++, kListColumn, std::string(1, d.key), Slot::AccentFg, Slot::AccentBg);
  }
}

// Esc, or the key of a dielectric for its place in the list.
std::vector<KeyOutcome> DielectricKeys() {
  std::vector<KeyOutcome> keys = {{kEsc, Destination::ElectronicsMenu}};
  for (int index = 0; index < static_cast<int>(kDielectrics.size()); ++index) {
    keys.push_back({Key::Char(kDielectrics[index].key), index});
  }
  return keys;
}

// Waits for a list key (others beep), asking for the constant on the last;
// Esc abandons the topic.
double ChooseDielectric(Session& s) {
  const Outcome chosen = WaitForKey(s, DielectricKeys(), kBeepAtOtherKeys);
  if (const auto* leave = std::get_if<Destination>(&chosen)) throw LeaveTopic{*leave};
  const Dielectric& dielectric = kDielectrics[std::get<int>(chosen)];
  if (dielectric.key != kDielectrics.back().key) return dielectric.constant;
  return AskNumber(s, {19, kListColumn, "Enter your dielectric constant: "});
}

}  // namespace

Destination CoaxTopic(Session& s) {
  const Diameters d = AskDiameters(s);
  DrawDielectricList(s);
  const double dielectric = ChooseDielectric(s);
  s.PrintAt(21, kListColumn, "Impedance is ");
  PrintAccentMasked(s, kCoaxImpedanceMask, CoaxImpedance(d.inner, d.outer, dielectric));
  s.console.PutText(" ohms");
  s.PrintAt(24, 1, s.rules.equals, Slot::RuleFg, Slot::RuleBg);
  return RecalculateOrMenu(s, Destination::Coax);
}

}  // namespace vlx
