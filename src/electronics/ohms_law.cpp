/*
 * Asks for all four quantities, checks that two were given, and prints the solved ones or an error
 * message. The entry is tested before solving because SolveOhmsLaw overwrites the values it works
 * on. Both outcomes end with the same key bar and the same wait for a key.
 */
#include "electronics/ohms_law.h"

#include <array>

#include "electronics/ohms_law_calc.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

// Rows 1 and 2 of the screen, 80 characters each, in the bar colours.
constexpr std::string_view kHeadingRow1 =
    "  D.C. OHMS LAW *      On the following inputs you may only input 2 values.     ";
constexpr std::string_view kHeadingRow2 =
    "      ENTER only for the other two, otherwise erroneous answers will result.    ";
// The two rows are written back to back with no cursor move between them, so the second starts on
// row 2 only if the first fills all 80 columns.
static_assert(kHeadingRow1.size() == 80 && kHeadingRow2.size() == 80);

constexpr int kPromptColumn = 30;
constexpr int kResultColumn = 30;

// The row each quantity is printed on.
constexpr std::array<int, kOhmsLawQuantities> kRows = {10, 12, 14, 16};

// The blinking message on a cleared screen, after a beep.
void ShowInputError(Session& s) {
  // Clearing removes the prompts and entries too, leaving the message alone until the key bar is
  // added.
  s.console.ClearScreen();
  s.machine.Beep();
  s.console.MoveCursor(12, 34);
  s.UseBlinking(Slot::TextFg, Slot::TextBg);
  s.console.PutText("Input Error");
  s.console.EndLine();
}

void ShowSteps(Session& s, const std::vector<OhmsLawStep>& steps) {
  for (const OhmsLawStep& step : steps) {
    // Steps of one quantity share a row and are printed in the order they were computed, so the
    // last one stays visible.
    PrintMaskedAt(s, kRows[static_cast<std::size_t>(step.quantity)], kResultColumn, step.mask,
                  step.value);
  }
}

}  // namespace

Destination OhmsLawTopic(Session& s) {
  s.console.ClearScreen();
  s.Use(Slot::BarFg, Slot::BarBg);
  s.console.MoveCursor(1, 1);
  s.console.PutText(kHeadingRow1);
  s.console.PutText(kHeadingRow2);
  s.console.EndLine();
  s.Use(Slot::TextFg, Slot::TextBg);
  BlankBottomBar(s);

  OhmsLawValues v;
  v.volts = AskNumber(s, {5, kPromptColumn, "Enter Volts: "});
  v.amps = AskNumberAfterTab(s, kPromptColumn, "Enter Amps:  ");
  v.ohms = AskNumberAfterTab(s, kPromptColumn, "Enter Ohms:  ");
  v.watts = AskNumberAfterTab(s, kPromptColumn, "Enter Watts: ");
  RuleRow9(s);

  if (OhmsLawEntryUsable(v)) {
    ShowSteps(s, SolveOhmsLaw(v).steps);
  } else {
    ShowInputError(s);
  }
  ShowKeyBar(s, kElectronicsResultBar);
  return ElectronicsResultKeys(s, Destination::OhmsLaw, kIgnoreOtherKeys);
}

}  // namespace vlx
