// A design built from parts one can buy: each designed resistor replaced by
// its nearest value in a standard series, what the circuit then does, and
// the least and most it does over every corner of the parts' tolerances.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/standard_values.h"

namespace vlx {

enum class PartKind {
  DesignedResistor,  // a result of the design, bought from the series
  GivenCapacitor,    // an entry, bought at the capacitors' tolerance
};

struct CircuitPart {
  std::string_view name;
  PartKind kind;
  double value;  // ohms or farads, as designed or given
};

// A value the circuit was designed to give.
struct Aim {
  std::string_view name;
  std::string_view unit;
  double wanted;  // in unit
};

// A design ready to be built: its parts, its aims, and what the circuit
// gives for each aim with the parts at the values passed, in parts' order.
struct DesignedCircuit {
  std::vector<CircuitPart> parts;
  std::vector<Aim> aims;
  std::function<std::vector<double>(std::span<const double>)> behaviour;
};

struct Tolerances {
  double resistor_percent;
  double capacitor_percent;
};

struct BuiltPart {
  std::string_view name;
  PartKind kind;
  double designed;
  double value;  // the series member, or the given value
  double tolerance_percent;
  bool bought = true;  // false for a resistor no series member stands for
};

struct Achieved {
  Aim aim;
  double value;                             // not a number when a part cannot be bought
  std::optional<double> deviation_percent;  // none where the aim is 0
  double lowest;                            // over every corner of the tolerances
  double highest;
};

struct BuiltCircuit {
  ESeries series;
  Tolerances tolerances;
  std::vector<BuiltPart> parts;
  std::vector<Achieved> achieved;
};

// A designed resistor at or below zero, or not finite, keeps its designed
// value: no series member stands for it, and what the circuit would do is
// not a number.
BuiltCircuit Build(const DesignedCircuit& design, ESeries series, const Tolerances& tolerances);

}  // namespace vlx
