/*
 * Joins the calculators of the six topic families into one menu-ordered list, built on the first
 * call and kept.
 */
#include "commands/electronics_calculators.h"

#include <algorithm>
#include <vector>

namespace vlx {

std::span<const Calculator> ElectronicsCalculators() {
  static const std::vector<Calculator> all = [] {
    std::vector<Calculator> calculators;
    for (const auto& family :
         {TimerCalculators(), PadCalculators(), SupplyAndMeterCalculators(), BasicCalculators(),
          LineAndCoilCalculators(), TelemetryCalculators()}) {
      calculators.insert(calculators.end(), family.begin(), family.end());
    }
    // Moves Q behind M to P; being stable, it keeps calculators with the same letter in family
    // order.
    std::stable_sort(calculators.begin(), calculators.end(),
                     [](const Calculator& a, const Calculator& b) { return a.item < b.item; });
    return calculators;
  }();
  return all;
}

}  // namespace vlx
