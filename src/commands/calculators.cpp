#include "commands/calculators.h"

#include "commands/electrical_calculators.h"
#include "commands/electronics_calculators.h"

namespace vlx {

const std::vector<Calculator>& AllCalculators() {
  static const std::vector<Calculator> all = [] {
    std::vector<Calculator> calculators;
    for (const std::span<const Calculator> menu :
         {ElectronicsCalculators(), ElectricalCalculators()}) {
      calculators.insert(calculators.end(), menu.begin(), menu.end());
    }
    return calculators;
  }();
  return all;
}

const Calculator* FindCalculator(std::string_view name) {
  for (const Calculator& calculator : AllCalculators()) {
    if (calculator.name == name) return &calculator;
  }
  return nullptr;
}

}  // namespace vlx
