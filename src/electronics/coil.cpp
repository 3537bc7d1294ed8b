/*
 * Runs two question-and-answer screens for a coil, one giving inductance and the other turns. Each
 * topic clears the screen, asks its three numbers one after another, rules them off, prints the
 * result through its mask and hands its own Destination to RecalculateOrMenu. Nothing is kept
 * between runs; the arithmetic is in the two calculation functions.
 */
#include "electronics/coil.h"

#include <string_view>

#include "electronics/coil_calc.h"
#include "toolkit/asking.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr int kPromptColumn = 25;

// A cleared screen with the title on row 1 and the rule under it.
void DrawHeading(Session& s, std::string_view title) {
  s.console.ClearScreen();
  s.PrintAt(1, 1, title);
  s.console.EndLine();
  s.PrintAt(2, 1, s.rules.equals, Slot::RuleFg, Slot::RuleBg);
}

// The rule that closes the entries.
void CloseEntries(Session& s, int row) {
  s.PrintAt(row, 1, s.rules.equals, Slot::RuleFg, Slot::RuleBg);
}

}  // namespace

Destination CoilInductanceTopic(Session& s) {
  DrawHeading(s, "                             CALCULATE INDUCTANCE");
  const double radius = AskNumber(s, {3, kPromptColumn, "Enter COIL RADIUS in inches: "});
  const double length = AskNumber(s, {5, kPromptColumn, "Enter COIL LENGTH in inches: "});
  const double turns = AskNumber(s, {7, kPromptColumn, "Enter NUMBER OF TURNS of coil: "});
  CloseEntries(s, 8);
  s.PrintAt(10, kPromptColumn, "Inductance is ");
  // The value and the unit continue the line begun just above, so these calls must stay in this
  // order. Radius 1, length 1 and 10 turns show 100 / 19, about 5.263.
  PrintAccentMasked(s, kCoilInductanceMask, CoilInductanceOf(radius, length, turns));
  s.console.PutText(" Microhenries");
  return RecalculateOrMenu(s, Destination::CoilInductance);
}

Destination CoilTurnsTopic(Session& s) {
  DrawHeading(s, "CALCULATE REQUIRED NO. OF TURNS FOR A SINGLE LAYER COIL FOR A GIVEN INDUCTANCE");
  const double inductance =
      AskNumber(s, {4, kPromptColumn, "Enter inductance in microhenries: "});
  const double radius = AskNumber(s, {6, kPromptColumn, "Enter coil radius in inches: "});
  const double length = AskNumber(s, {8, kPromptColumn, "Enter coil length in inches: "});
  CloseEntries(s, 9);
  s.PrintAt(11, kPromptColumn, "Number of turns required is ");
  // All three arguments are doubles, so a swapped pair would still compile; the order is
  // inductance, radius, length, as asked.
  PrintAccentMasked(s, kCoilTurnsMask, CoilTurnsFor(inductance, radius, length));
  return RecalculateOrMenu(s, Destination::CoilTurns);
}

}  // namespace vlx
