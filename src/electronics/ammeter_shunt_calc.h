// The shunt that extends an ammeter's range: the meter's full scale and
// the new range in their units, the shunt, and the mask it is shown with.
#pragma once

#include <array>
#include <string_view>

namespace vlx {

// The three current units, in the order of the meter kinds and of the range
// options.
enum class MeterUnit { Amps, Milliamps, Microamps };

// The result line of the shunt.
inline constexpr std::string_view kShuntResistorMask = "Shunt resistor =    ########.#####";

// A current given in a unit, in amperes.
double InAmps(double value, MeterUnit unit);

// The shunt that makes a meter of full-scale current I and resistance Rm
// read N at full scale (I and N in amperes): I * Rm / (N - I).
double ShuntResistance(double full_scale_amps, double new_range_amps, double meter_ohms);
// The other way round: the full-scale range of the meter with a shunt,
// I * (Rm + Rs) / Rs.
double ShuntedRangeAmps(double full_scale_amps, double meter_ohms, double shunt_ohms);

// The meter's full scale and the wanted range, one slot per unit. Only the
// meter's own unit holds a full scale and only the chosen unit a range; a
// value counts as present when it is above zero.
struct ShuntCurrents {
  std::array<double, 3> full_scale{};  // in MeterUnit order
  std::array<double, 3> new_range{};

  double FullScale(MeterUnit unit) const { return full_scale[static_cast<int>(unit)]; }
  double NewRange(MeterUnit unit) const { return new_range[static_cast<int>(unit)]; }
};

// A meter's full-scale unit and a new range's unit.
struct UnitPair {
  MeterUnit full_scale;
  MeterUnit new_range;
};

// Whether the full scale and the new range of a pairing are both above zero.
bool BothPresent(const ShuntCurrents& currents, UnitPair units);

// The new range is refused below the meter's full scale in the same unit.
inline bool NewRangeAccepted(double new_range, double full_scale) {
  return new_range >= full_scale;
}

// The shunt of the first unit pairing with both values present, or 0 when
// there is none.
double ShuntFor(const ShuntCurrents& currents, double meter_ohms);

}  // namespace vlx
