/*
 * Decides whether an entry can be solved and finds the two missing quantities. SolveOhmsLaw picks
 * the first row of the pair table whose values are both positive and runs its two computations,
 * which try three formulas each and record positive results as steps. The formulas read and write
 * the same OhmsLawValues, so a result feeds the ones after it. The answers are then taken from the
 * steps, not from the values.
 */
#include "electronics/ohms_law_calc.h"

#include <cmath>

namespace vlx {
namespace {

constexpr std::string_view kVoltsMask = "Volts= ######.####";
constexpr std::string_view kVoltsFromPowerMask = "Volts= ######.###";
constexpr std::string_view kAmpsMask = "Amps= #####.####";
constexpr std::string_view kOhmsMask = "Ohms= #########.####";
constexpr std::string_view kWattsMask = "Watts= ######.####";

using Steps = std::vector<OhmsLawStep>;
using Q = OhmsLawQuantity;

// Stores one formula's result and notes it as a step when it is positive.
void Assign(double& variable, double result, Q quantity, std::string_view mask, Steps& steps) {
  // The variable is overwritten even by 0, while the step list keeps only positive results. With 2
  // amps and 6 ohms, volts becomes 12 and is noted, then 0 / 2 sets it back to 0; the answer
  // remains 12.
  variable = result;
  if (result > 0) steps.push_back({quantity, mask, result});
}

void ComputeVolts(OhmsLawValues& v, Steps& p) {
  Assign(v.volts, v.ohms * v.amps, Q::Volts, kVoltsMask, p);
  // The guards here and in the functions below skip a formula whose divisor is 0, leaving the
  // variable as it was.
  if (v.amps > 0) Assign(v.volts, v.watts / v.amps, Q::Volts, kVoltsFromPowerMask, p);
  Assign(v.volts, std::sqrt(v.ohms * v.watts), Q::Volts, kVoltsMask, p);
}

void ComputeAmps(OhmsLawValues& v, Steps& p) {
  if (v.ohms > 0) Assign(v.amps, v.volts / v.ohms, Q::Amps, kAmpsMask, p);
  if (v.volts > 0) Assign(v.amps, v.watts / v.volts, Q::Amps, kAmpsMask, p);
  if (v.ohms > 0) Assign(v.amps, std::sqrt(v.watts / v.ohms), Q::Amps, kAmpsMask, p);
}

void ComputeOhms(OhmsLawValues& v, Steps& p) {
  if (v.amps > 0) Assign(v.ohms, v.volts / v.amps, Q::Ohms, kOhmsMask, p);
  if (v.amps > 0) Assign(v.ohms, v.watts / (v.amps * v.amps), Q::Ohms, kOhmsMask, p);
  if (v.watts > 0) Assign(v.ohms, v.volts * v.volts / v.watts, Q::Ohms, kOhmsMask, p);
}

void ComputeWatts(OhmsLawValues& v, Steps& p) {
  Assign(v.watts, v.amps * v.volts, Q::Watts, kWattsMask, p);
  if (v.ohms > 0) Assign(v.watts, v.volts * v.volts / v.ohms, Q::Watts, kWattsMask, p);
  Assign(v.watts, v.ohms * v.amps * v.amps, Q::Watts, kWattsMask, p);
}

using Computation = void (*)(OhmsLawValues&, Steps&);

// A pair of given values and the two computations that find the others.
struct GivenPair {
  // Pointers to members let one table name the fields to test in whichever OhmsLawValues is being
  // solved.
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

}  // namespace

bool OhmsLawEntryUsable(const OhmsLawValues& v) {
  const double V = v.volts, I = v.amps, R = v.ohms, P = v.watts;
  // Negative values have no meaning here; they are refused like a wrong count.
  if (V < 0 || I < 0 || R < 0 || P < 0) return false;
  // Each comparison counts as 0 or 1, so the sum is the number of values given.
  const int given = (V > 0) + (I > 0) + (R > 0) + (P > 0);
  if (given >= 3) return false;
  if (V + I + R + P <= 0) return false;
  // No value is negative by now, so three that add up to 0 are all 0 and at most one was given: 12
  // volts alone is refused because I + R + P is 0.
  return !(V + I + R == 0 || V + I + P == 0 || V + R + P == 0 || I + R + P == 0);
}

OhmsLawSolution SolveOhmsLaw(OhmsLawValues& v) {
  OhmsLawSolution solution;
  for (const GivenPair& pair : kGivenPairs) {
    if (v.*pair.first > 0 && v.*pair.second > 0) {
      pair.compute_first(v, solution.steps);
      pair.compute_second(v, solution.steps);
      break;
    }
  }
  for (const OhmsLawStep& step : solution.steps) {
    // Later steps replace earlier ones of the same quantity. The given pair is never computed, so
    // its two answers stay empty.
    solution.answers[static_cast<std::size_t>(step.quantity)] = step;
  }
  return solution;
}

}  // namespace vlx
