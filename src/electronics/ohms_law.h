// The D.C. Ohm's law screen: the user gives two of volts, amps, ohms and
// watts, and each missing value is found by trying its three textbook
// formulas in turn, every positive result printed over the one before.
#pragma once

#include <string_view>
#include <vector>

#include "toolkit/session.h"

namespace vlx {

// The four values; 0 means "left out".
struct OhmsLawValues {
  double volts = 0;
  double amps = 0;
  double ohms = 0;
  double watts = 0;
};

// The rows the four results are printed on.
inline constexpr int kOhmsLawVoltsRow = 10;
inline constexpr int kOhmsLawAmpsRow = 12;
inline constexpr int kOhmsLawOhmsRow = 14;
inline constexpr int kOhmsLawWattsRow = 16;

// One result as printed at column 30: its row, mask and value.
struct OhmsLawPrint {
  int row;
  std::string_view mask;
  double value;
  bool operator==(const OhmsLawPrint&) const = default;
};

// Whether the entry can be solved: exactly two values given and none negative.
bool OhmsLawEntryUsable(const OhmsLawValues& v);

// Runs the two computations for the first given pair, each formula
// overwriting its variable in v; returns the positive results in the order
// they are printed. The last print on each row is the answer shown.
std::vector<OhmsLawPrint> SolveOhmsLaw(OhmsLawValues& v);

// Electronics menu item H.
Destination OhmsLawTopic(Session& s);

}  // namespace vlx
