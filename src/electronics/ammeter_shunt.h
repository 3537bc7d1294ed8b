// Sizing the shunt resistor that extends the range of an ammeter,
// milliammeter or microammeter: meter kind, unit of the new range, result.
#pragma once

#include <array>
#include <string_view>

#include "toolkit/session.h"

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

// The meter's full scale and the wanted range, one slot per unit. Only the
// meter's own unit holds a full scale and only the chosen unit a range; a
// value counts as present when it is above zero.
struct ShuntCurrents {
  std::array<double, 3> full_scale{};  // in MeterUnit order
  std::array<double, 3> new_range{};

  double FullScale(MeterUnit unit) const { return full_scale[static_cast<int>(unit)]; }
  double NewRange(MeterUnit unit) const { return new_range[static_cast<int>(unit)]; }
};

// The shunt of the first unit pairing with both values present, or 0 when
// there is none.
double ShuntFor(const ShuntCurrents& currents, double meter_ohms);

Destination AmmeterShuntTopic(Session& s);

}  // namespace vlx
