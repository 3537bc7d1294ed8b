// D.C. Ohm's law: from two of volts, amps, ohms and watts, each missing
// value found by trying its three textbook formulas in turn. Every positive
// result is one step, which the screen prints over the step before; the
// value a quantity ends with is its answer.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace vlx {

// The four values; 0 means "left out".
struct OhmsLawValues {
  double volts = 0;
  double amps = 0;
  double ohms = 0;
  double watts = 0;
};

enum class OhmsLawQuantity { Volts, Amps, Ohms, Watts };
inline constexpr std::size_t kOhmsLawQuantities = 4;

// One formula's positive result, with the mask it is shown through.
struct OhmsLawStep {
  OhmsLawQuantity quantity;
  std::string_view mask;
  double value;
  bool operator==(const OhmsLawStep&) const = default;
};

struct OhmsLawSolution {
  std::vector<OhmsLawStep> steps;  // in the order the formulas run
  // Each quantity's last step, by OhmsLawQuantity; none for a given one.
  std::array<std::optional<OhmsLawStep>, kOhmsLawQuantities> answers;
};

// Whether the entry can be solved: exactly two values given and none negative.
bool OhmsLawEntryUsable(const OhmsLawValues& v);

// Runs the two computations for the first given pair, each formula
// overwriting its variable in v.
OhmsLawSolution SolveOhmsLaw(OhmsLawValues& v);

}  // namespace vlx
