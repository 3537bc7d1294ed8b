// Decibels of a ratio of voltages or currents, or of powers, and the mask
// the result is shown with.
#pragma once

#include <string_view>

namespace vlx {

// The reference of either ratio must be above 0.
inline bool DecibelReferenceAccepted(double reference) { return reference > 0; }

// The result line.
inline constexpr std::string_view kDecibelMask = "db Gain or Loss= ###.#";

// 20 log10(measured / reference); no value (NaN) when the ratio is not positive.
double DecibelsFromLevels(double reference_level, double measured_level);
// 10 log10(measured / reference); no value (NaN) when the ratio is not positive.
double DecibelsFromPowers(double reference_power, double measured_power);

}  // namespace vlx
