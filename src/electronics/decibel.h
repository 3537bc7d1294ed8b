// Decibels from a ratio of voltages or currents, or of powers.
#pragma once

#include <string_view>

#include "toolkit/session.h"

namespace vlx {

// The result line.
inline constexpr std::string_view kDecibelMask = "db Gain or Loss= ###.#";

// 20 log10(measured / reference); no value (NaN) when the ratio is not positive.
double DecibelsFromLevels(double reference_level, double measured_level);
// 10 log10(measured / reference); no value (NaN) when the ratio is not positive.
double DecibelsFromPowers(double reference_power, double measured_power);

// Electronics item F: pick the kind of ratio, type both values, read the result.
Destination DecibelTopic(Session& s);

}  // namespace vlx
