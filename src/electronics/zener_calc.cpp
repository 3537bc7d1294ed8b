/*
 * Sizes the series resistor for the worst supply case, lowest input with highest load plus a
 * tenth, then rates the zener for the opposite case.
 */
#include "electronics/zener_calc.h"

#include "numbers/round_half_up.h"
#include "numbers/single_precision.h"

namespace vlx {

std::optional<ZenerDesign> DesignZenerRegulator(const ZenerEntries& e) {
  const double design_current = e.load_max_a * 1.1;
  if (design_current == 0) return std::nullopt;
  const double series_ohms = (e.vin_min - e.zener_volts) / design_current;
  if (series_ohms == 0) return std::nullopt;
  ZenerDesign design;
  // Uses the unrounded resistance, so rounding series_ohms below does not shift this rating.
  design.zener_watts = ((e.vin_max - e.zener_volts) / series_ohms - e.load_min_a) * e.zener_volts;
  design.series_ohms = RoundHalfUp(series_ohms, 1);
  design.zener_watts = RoundHalfUp(design.zener_watts, 2);
  if (e.load_min_a != 0) {
    // A resistance of 0.04 passes the earlier zero test but rounds to 0.0 here, and the next line
    // divides by the rounded value.
    if (design.series_ohms == 0) return std::nullopt;
    const float watts = ToSingle((e.vin_max - e.zener_volts) / design.series_ohms * e.zener_volts);
    design.no_load_watts = ToSingle(RoundHalfUp(watts, 2));
  }
  return design;
}

ZenerCurrents ZenerCurrentsThrough(const ZenerEntries& e, double series_ohms) {
  return {(e.vin_min - e.zener_volts) / series_ohms - e.load_max_a,
          (e.vin_max - e.zener_volts) / series_ohms - e.load_min_a};
}

}  // namespace vlx
