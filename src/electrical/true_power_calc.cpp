#include "electrical/true_power_calc.h"

namespace vlx {

std::optional<PowerOfLoad> PowerOfLoadFrom(const LoadEntries& load) {
  if (load.power_factor < 0.1 && !(load.resistance > 0)) return std::nullopt;
  const double apparent = load.amps * load.volts;
  if (load.power_factor != 0) {
    return PowerOfLoad{apparent, apparent * load.power_factor, 100 * load.power_factor};
  }
  // The resistance gives the true power, and the power factor follows from it.
  const double true_power = load.resistance * load.amps * load.amps;
  return PowerOfLoad{apparent, true_power, 100 * (true_power / apparent)};
}

}  // namespace vlx
