// Shunt zener regulator design: from the input voltage range, the load
// current range and the zener voltage, the series resistance and the power
// rating the zener diode needs, at the lowest load and with no load.
#pragma once

#include <optional>
#include <string_view>

namespace vlx {

// The load currents are typed in milliamperes.
inline double AmpsFromMilliamps(double milliamps) { return milliamps * 0.001; }

struct ZenerEntries {
  double vin_min = 0;
  double vin_max = 0;
  double load_min_a = 0;  // amperes
  double load_max_a = 0;  // amperes
  double zener_volts = 0;
};

// The result lines.
inline constexpr std::string_view kZenerSeriesMask = "Required series resistance is ########";
inline constexpr std::string_view kZenerWattsMask =
    "Minimum power rating for zener diode is ####.####";
inline constexpr std::string_view kZenerNoLoadWattsMask =
    "Minimum no load power rating for zener diode is ####.####";

struct ZenerDesign {
  double series_ohms = 0;                // tenths of an ohm
  double zener_watts = 0;                // hundredths of a watt, at the lowest load
  std::optional<float> no_load_watts;    // only when the lowest load is not 0
};

// The design, rounded as shown; nothing when a step would divide by zero
// (no maximum load, a zero series resistance, or one that rounds to zero
// where the no-load rating divides by it).
std::optional<ZenerDesign> DesignZenerRegulator(const ZenerEntries& entries);

// The current left for the zener diode through a series resistance, in
// amperes: the least at the lowest input and the highest load, the most at
// the highest input and the lowest load. Below 0 the zener no longer regulates.
struct ZenerCurrents {
  double lowest_a;
  double highest_a;
};
ZenerCurrents ZenerCurrentsThrough(const ZenerEntries& entries, double series_ohms);

}  // namespace vlx
