// The resonant frequency of an inductance and a capacitance, and the mask
// of its hertz line.
#pragma once

#include <string_view>

namespace vlx {

// 1 / (sqrt(L C) x 6.28) in hertz, for farads and henries; no value (NaN)
// when the product is zero or negative.
double ResonantHz(double capacitance_farads, double inductance_henries);

// The same from the entries as typed, in microfarads and microhenries.
double ResonantHzFromEntries(double capacitance_uf, double inductance_uh);

// The result's lines: hertz, then the same in kilohertz and megahertz.
inline constexpr std::string_view kResonantHzMask = "Resonant Frequency= #########,.";
inline constexpr std::string_view kResonantKhzMask = "        or          ######,.###";
inline constexpr std::string_view kResonantMhzMask = "        or          ###,.######";
inline constexpr double kHertzInAKilohertz = 1000;
inline constexpr double kHertzInAMegahertz = 1000000;

}  // namespace vlx
