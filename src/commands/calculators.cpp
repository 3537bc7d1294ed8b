/*
 * Joins the two menus' calculator tables into one list and looks calculators up in it by name.
 */
#include "commands/calculators.h"

#include "commands/electrical_calculators.h"
#include "commands/electronics_calculators.h"
#include "commands/named_entries.h"

namespace vlx {

const std::vector<Calculator>& AllCalculators() {
  // Built on the first call and kept until the program ends, never changed afterwards, so pointers
  // from FindCalculator stay valid.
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
  return FindNamed(std::span<const Calculator>(AllCalculators()), name);
}

}  // namespace vlx
