/*
 * Turns a computed design into one made of obtainable parts and works out how far it strays. Build
 * picks a value for each part, runs the design's behaviour function once on those values, then
 * again for every combination of tolerance extremes, widening each aim's lowest and highest as it
 * goes. Value lists passed to behaviour follow the order of design.parts, and its results are read
 * in the order of design.aims.
 */
#include "commands/built_circuit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vlx {
namespace {

BuiltPart Bought(const CircuitPart& part, ESeries series, const Tolerances& tolerances) {
  if (part.kind == PartKind::GivenCapacitor) {
    return {part.name, part.kind, part.value, part.value, tolerances.capacitor_percent};
  }
  const auto nearest = NearestStandardValue(series, part.value);
  return {part.name, part.kind, part.value, nearest ? nearest->ohms : part.value,
          tolerances.resistor_percent, nearest.has_value()};
}

// A design with a part no one can buy gives nothing to build.
BuiltCircuit Unbuilt(BuiltCircuit built, const DesignedCircuit& design) {
  for (const Aim& aim : design.aims) built.achieved.push_back({aim, NAN, std::nullopt, NAN, NAN});
  return built;
}

std::optional<double> DeviationPercent(double achieved, double wanted) {
  if (wanted == 0) return std::nullopt;
  // Dividing by the magnitude keeps the sign meaningful for a negative aim: -9 against a wanted
  // -10 is +10 %, higher than wanted.
  return (achieved - wanted) / std::fabs(wanted) * 100;
}

}  // namespace

BuiltCircuit Build(const DesignedCircuit& design, ESeries series, const Tolerances& tolerances) {
  BuiltCircuit built{series, tolerances, {}, {}};
  std::vector<double> nominal;
  std::vector<std::size_t> varied;  // the parts with a tolerance, which make the corners
  for (const CircuitPart& part : design.parts) {
    built.parts.push_back(Bought(part, series, tolerances));
    nominal.push_back(built.parts.back().value);
    // A part with zero tolerance has no extremes, and leaving it out halves the corners to run.
    if (built.parts.back().tolerance_percent > 0) varied.push_back(nominal.size() - 1);
  }
  if (!std::ranges::all_of(built.parts, &BuiltPart::bought)) {
    return Unbuilt(std::move(built), design);
  }
  const std::vector<double> achieved = design.behaviour(nominal);
  for (std::size_t i = 0; i < design.aims.size(); ++i) {
    built.achieved.push_back({design.aims[i], achieved[i],
                              DeviationPercent(achieved[i], design.aims[i].wanted), achieved[i],
                              achieved[i]});
  }
  // Every corner: each varied part at its lowest or its highest.
  for (std::size_t corner = 0; corner < (std::size_t{1} << varied.size()); ++corner) {
    // Each bit of corner picks one varied part's extreme. With two parts at 5 % there are four
    // corners, and corner 1 takes the first at 1.05 and the second at 0.95 of its nominal value.
    std::vector<double> values = nominal;
    for (std::size_t bit = 0; bit < varied.size(); ++bit) {
      const double t = built.parts[varied[bit]].tolerance_percent / 100;
      values[varied[bit]] *= (corner >> bit & 1) != 0 ? 1 + t : 1 - t;
    }
    const std::vector<double> at_corner = design.behaviour(values);
    for (std::size_t i = 0; i < built.achieved.size(); ++i) {
      built.achieved[i].lowest = std::min(built.achieved[i].lowest, at_corner[i]);
      built.achieved[i].highest = std::max(built.achieved[i].highest, at_corner[i]);
    }
  }
  return built;
}

}  // namespace vlx
