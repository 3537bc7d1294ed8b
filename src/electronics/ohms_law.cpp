/*
 * Reads volts, amps, ohms and watts, and works out the two that were left at zero.
 * OhmsLawEntryUsable admits an entry, SolveOhmsLaw finds the matching pair in a table and runs its
 * two computations, and ShowResults replays the collected prints in order. The computations share
 * one OhmsLawValues and overwrite it as they go, so their order counts. Take the answers from the
 * prints, because a value in the struct can be back at zero by the end.
 */
#include "electronics/ohms_law.h"

#include <array>
#include <cmath>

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
// Each row has to fill the 80-column line exactly, because the second is written straight after
// the first with no cursor move between.
static_assert(kHeadingRow1.size() == 80 && kHeadingRow2.size() == 80);

constexpr int kPromptColumn = 30;
constexpr int kResultColumn = 30;

constexpr std::string_view kVoltsMask = "Volts= ######.####";
constexpr std::string_view kVoltsFromPowerMask = "Volts= ######.###";
constexpr std::string_view kAmpsMask = "Amps= #####.####";
constexpr std::string_view kOhmsMask = "Ohms= #########.####";
constexpr std::string_view kWattsMask = "Watts= ######.####";

using Prints = std::vector<OhmsLawPrint>;

// Stores one formula's result and notes its print when it is positive.
void Assign(double& variable, double result, int row, std::string_view mask, Prints& prints) {
  variable = result;
  // A formula that lacks an input gives 0; printing it would cover a good answer already on that
  // row.
  if (result > 0) prints.push_back({row, mask, result});
}

// Given 2 amps and 3 ohms, the first formula prints 6, then 0 / 2 and sqrt(3 * 0) set volts back
// to 0 without printing, so 6 stays on the screen.
void ComputeVolts(OhmsLawValues& v, Prints& p) {
  Assign(v.volts, v.ohms * v.amps, kOhmsLawVoltsRow, kVoltsMask, p);
  if (v.amps > 0) Assign(v.volts, v.watts / v.amps, kOhmsLawVoltsRow, kVoltsFromPowerMask, p);
  Assign(v.volts, std::sqrt(v.ohms * v.watts), kOhmsLawVoltsRow, kVoltsMask, p);
}

void ComputeAmps(OhmsLawValues& v, Prints& p) {
  if (v.ohms > 0) Assign(v.amps, v.volts / v.ohms, kOhmsLawAmpsRow, kAmpsMask, p);
  if (v.volts > 0) Assign(v.amps, v.watts / v.volts, kOhmsLawAmpsRow, kAmpsMask, p);
  if (v.ohms > 0) Assign(v.amps, std::sqrt(v.watts / v.ohms), kOhmsLawAmpsRow, kAmpsMask, p);
}

// Given 12 volts and 36 watts, ComputeAmps has already stored 3 amps, so all three formulas run
// and each prints 4.
void ComputeOhms(OhmsLawValues& v, Prints& p) {
  if (v.amps > 0) Assign(v.ohms, v.volts / v.amps, kOhmsLawOhmsRow, kOhmsMask, p);
  if (v.amps > 0) Assign(v.ohms, v.watts / (v.amps * v.amps), kOhmsLawOhmsRow, kOhmsMask, p);
  if (v.watts > 0) Assign(v.ohms, v.volts * v.volts / v.watts, kOhmsLawOhmsRow, kOhmsMask, p);
}

// Given 2 amps and 3 ohms, volts is 0 again by now, so the first two formulas yield 0 and the
// third prints 3 * 2 * 2 = 12.
void ComputeWatts(OhmsLawValues& v, Prints& p) {
  Assign(v.watts, v.amps * v.volts, kOhmsLawWattsRow, kWattsMask, p);
  if (v.ohms > 0) Assign(v.watts, v.volts * v.volts / v.ohms, kOhmsLawWattsRow, kWattsMask, p);
  Assign(v.watts, v.ohms * v.amps * v.amps, kOhmsLawWattsRow, kWattsMask, p);
}

using Computation = void (*)(OhmsLawValues&, Prints&);

// A pair of given values and the two computations that find the others.
struct GivenPair {
  double OhmsLawValues::*first;
  double OhmsLawValues::*second;
  Computation compute_first;
  Computation compute_second;
};

// Tried in this order; the first pair whose two values are positive is used.
constexpr std::array<GivenPair, 6> kGivenPairs = {{
    {&OhmsLawValues::volts, &OhmsLawValues::amps, ComputeOhms, ComputeWatts},
    {&OhmsLawValues::volts, &OhmsLawValues::ohms, ComputeAmps, ComputeWatts},
    {&OhmsLawValues::volts, &OhmsLawValues::watts, ComputeAmps, ComputeOhms},
    {&OhmsLawValues::amps, &OhmsLawValues::ohms, ComputeVolts, ComputeWatts},
    {&OhmsLawValues::amps, &OhmsLawValues::watts, ComputeVolts, ComputeOhms},
    {&OhmsLawValues::ohms, &OhmsLawValues::watts, ComputeVolts, ComputeAmps},
}};

// The blinking message on a cleared screen, after a beep.
void ShowInputError(Session& s) {
  s.console.ClearScreen();
  s.machine.Beep();
  s.console.MoveCursor(12, 34);
  s.UseBlinking(Slot::TextFg, Slot::TextBg);
  s.console.PutText("Input Error");
  s.console.EndLine();
}

void ShowResults(Session& s, const Prints& prints) {
  for (const OhmsLawPrint& print : prints) {
    PrintMaskedAt(s, print.row, kResultColumn, print.mask, print.value);
  }
}

}  // namespace

bool OhmsLawEntryUsable(const OhmsLawValues& v) {
  const double V = v.volts, I = v.amps, R = v.ohms, P = v.watts;
  // Negative values have no meaning here; they are refused like a wrong count.
  if (V < 0 || I < 0 || R < 0 || P < 0) return false;
  const int given = (V > 0) + (I > 0) + (R > 0) + (P > 0);
  if (given >= 3) return false;
  if (V + I + R + P <= 0) return false;
  // With negatives excluded, three values sum to zero only when all three are zero, so this
  // refuses a single value: 12 volts alone fails on I + R + P.
  return !(V + I + R == 0 || V + I + P == 0 || V + R + P == 0 || I + R + P == 0);
}

std::vector<OhmsLawPrint> SolveOhmsLaw(OhmsLawValues& v) {
  Prints prints;
  for (const GivenPair& pair : kGivenPairs) {
    if (v.*pair.first > 0 && v.*pair.second > 0) {
      pair.compute_first(v, prints);
      pair.compute_second(v, prints);
      // Stopping matters: 12 volts and 36 watts leave amps and ohms positive too, so later pairs
      // would match and compute again.
      break;
    }
  }
  return prints;
}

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
    ShowResults(s, SolveOhmsLaw(v));
  } else {
    ShowInputError(s);
  }
  // Drawn after both branches, because the error message clears the whole screen.
  ShowKeyBar(s, kElectronicsResultBar);
  return ElectronicsResultKeys(s, Destination::OhmsLaw, kIgnoreOtherKeys);
}

}  // namespace vlx
