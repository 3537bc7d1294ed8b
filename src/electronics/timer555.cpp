/*
 * Takes a 555 timer design from the choice of mode to its computed resistors. Each mode asks for
 * its entries, calls the calculation, prints the result and collects the figures in a
 * TimerDiagramValues. That record goes to the closing question, which hands it to the drawing if
 * the user asks for it. Entries and results are placed by the cursor's row, so the order of the
 * printing calls decides the layout.
 */
#include "electronics/timer555.h"

#include <array>
#include <string>
#include <string_view>

#include "electronics/timer555_calc.h"
#include "electronics/timer555_diagram.h"
#include "toolkit/asking.h"
#include "toolkit/key_bars.h"
#include "toolkit/screen_pieces.h"

namespace vlx {
namespace {

constexpr std::array<std::string_view, 2> kModes = {"M) Monostable mode (Time delay) ",
                                                    "A) Astable mode    (Oscillator)"};
constexpr ChoiceScreen kEntryScreen = {
    .title_column = 22,
    .title = "555 INTEGRATED CIRCUIT TIMER DESIGN",
    .top_row = 3,
    .left_column = 19,
    .bottom_row = 6,
    .right_column = 60,
    .choice_column = 21,
    .choices = kModes,
    .key_bar = kTimer555ModeBar,
};

// The heading of a calculation on row 8, underlined on row 9; the cursor
// goes on to row 10.
void PrintCalculationHeading(Session& s, std::string_view heading) {
  s.console.SetCursorVisible(true);
  s.PrintAt(8, 25, heading);
  // Thirty characters match the length of the monostable heading; the astable heading is one
  // shorter.
  s.PrintAt(9, 25, std::string(30, '\xC4'));
  s.console.EndLine();
}

// The full-width rule on the cursor's row; the row after it stays empty.
void PrintResultRule(Session& s) {
  s.PrintAt(s.console.CursorRow(), 1, s.rules.single_line);
  s.console.EndLine();
}

// Asks at the cursor's row; a refused value is asked again one row lower.
double AskBelow(Session& s, int column, std::string_view prompt, const Accept& accept) {
  // Row 0 stands for the cursor's row, so later prompts and results move down with every refused
  // value.
  return AskUntil(s, {0, column, prompt}, accept, Reask::NextRow());
}

// The result question: Esc leaves, Y starts again, N shows the drawing first.
Destination AnswerResultQuestion(Session& s, const TimerDiagramValues& values) {
  // Y and N both end in a return to the start of the topic; N only adds the drawing before it. The
  // entries are therefore typed afresh either way.
  constexpr int kAgain = 0;
  constexpr int kDrawing = 1;
  const Outcome answer = WaitForKey(
      s, {{Key::Char('Y'), kAgain}, {Key::Char('N'), kDrawing}, {kEsc, Destination::ElectronicsMenu}},
      kBeepAtOtherKeys);
  if (const auto* leave = std::get_if<Destination>(&answer)) return *leave;
  EraseRows(s, 25, 25);
  if (std::get<int>(answer) == kDrawing) ShowTimerDiagram(s, values);
  return Destination::Timer555;
}

Destination RunMonostable(Session& s) {
  // Only the delay, capacitance and resistance are filled in below; the astable fields keep their
  // initial values.
  TimerDiagramValues values{.mode = TimerMode::Monostable};
  PrintCalculationHeading(s, "555 TIMER-MONOSTABLE OPERATION");
  values.delay_seconds =
      AskBelow(s, 15, "Enter time delay in seconds (Must be = > .001): ", MonostableDelayAccepted);
  values.capacitance_uf = AskBelow(
      s, 15,
      "Enter test value of capacitance (ufd) (Must be = > .001): ", MonostableCapacitanceAccepted);
  // Both entries were accepted at .001 or more, so the divisor is above zero. A delay of 1 second
  // with 10 ufd gives 1000 / 11, rounded to 90.91 K.
  values.resistance_k = MonostableResistanceK(values.delay_seconds, values.capacitance_uf);
  PrintResultRule(s);
  PrintMaskedAt(s, s.console.CursorRow(), 33, kMonostableResistanceMask, values.resistance_k);
  s.console.PutText(" K \xEA");
  s.console.EndLine();
  BlankBottomBar(s);
  s.console.SetCursorVisible(true);
  ShowKeyBar(s, kMonostableChangeBar, false);
  return AnswerResultQuestion(s, values);
}

Destination RunAstable(Session& s) {
  TimerDiagramValues values{.mode = TimerMode::Astable};
  PrintCalculationHeading(s, "555 TIMER - ASTABLE OPERATION");
  const double frequency = AskBelow(
      s, 12,
      "Enter output frequency desired (Hz) (Must be = < 200,000): ", AstableFrequencyAccepted);
  const double duty_percent =
      AskBelow(s, 12, "Enter percent duty cycle (Must be > 50%): ", AstableDutyAccepted);
  values.capacitance_uf = AskBelow(
      s, 12,
      "Enter value of capacitance to try (ufd) (Must be = > .001): ", AstableCapacitanceAccepted);
  // The accepted ranges keep frequency and capacitance above zero, as both are divisors. For 1000
  // Hz, 75 percent and 0.01 ufd, RA is about 72,135 ohms and RB half of that, which round to 72.13
  // K and 36.07 K.
  const AstableDesign design =
      DesignAstableFromEntries(frequency, duty_percent, values.capacitance_uf);
  values.ra_k = design.ra_k;
  values.rb_k = design.rb_k;
  // This is the frequency recomputed from the single-precision product, not the typed one, so the
  // two can differ slightly.
  values.frequency_hz = design.frequency_hz;
  values.duty_percent = design.duty_percent;
  PrintResultRule(s);
  PrintMaskedAt(s, s.console.CursorRow(), 30, kAstableRaMask, values.ra_k);
  s.console.PutText(" K Ohms");
  s.console.EndLine();
  PrintMaskedAt(s, s.console.CursorRow(), 30, kAstableRbMask, values.rb_k);
  s.console.PutText(" K Ohms");
  BlankBottomBar(s);
  ShowKeyBar(s, kAstableAgainBar);
  return AnswerResultQuestion(s, values);
}

}  // namespace

Destination Timer555Topic(Session& s) {
  DrawChoiceScreen(s, kEntryScreen);
  constexpr int kMonostable = 0;
  constexpr int kAstable = 1;
  const Outcome mode = WaitForKey(s,
                                  {{Key::Char('M'), kMonostable},
                                   {Key::Char('A'), kAstable},
                                   {Key::Char('E'), Destination::ElectronicsMenu},
                                   {kEsc, Destination::ElectricalMenu, true}},
                                  kBeepAtOtherKeys);
  // E and Esc arrive as destinations, each for a different menu, and must leave here before
  // std::get<int> reads the mode.
  if (const auto* leave = std::get_if<Destination>(&mode)) return *leave;
  EraseRows(s, 25, 25);
  return std::get<int>(mode) == kMonostable ? RunMonostable(s) : RunAstable(s);
}

}  // namespace vlx
