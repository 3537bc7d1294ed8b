/*
 * Reads resistors one per row and keeps a running parallel total, until an entry ends the list or
 * the maximum is reached. Both ways out lead to the same result keys.
 */
#include "electronics/parallel_resistor.h"

#include <string>

#include "electronics/parallel_resistor_calc.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::string_view kTitle =
    "          PARALLEL RESISTOR CALCULATIONS (When finished, ENTER only)";

// "Enter value of R1: " to "Enter value of R16:", all 19 characters.
std::string ResistorPrompt(int k) {
  std::string prompt = "Enter value of R" + std::to_string(k) + ":";
  // One-digit numbers make 18 characters, so a space is added to line up the entries.
  prompt.resize(19, ' ');
  return prompt;
}

}  // namespace

Destination ParallelResistorTopic(Session& s) {
  OpenTopicScreen(s, 1, kTitle);
  double total = 0;
  for (int k = 1; k <= kMaxParallelResistors; ++k) {
    const int row = k + 2;
    const double resistor = AskNumber(s, {row, 15, ResistorPrompt(k)});
    if (ParallelEntryEndsList(resistor)) break;
    // The first resistor is itself the total; the starting 0 never enters AddParallel.
    total = k == 1 ? resistor : AddParallel(total, resistor);
    if (k >= 2) PrintMaskedAt(s, row, 50, kParallelTotalMask, total);
  }
  BlankBottomBar(s);
  ShowKeyBar(s, kElectronicsResultBar);
  return ElectronicsResultKeys(s, Destination::ParallelResistors, kIgnoreOtherKeys);
}

}  // namespace vlx
