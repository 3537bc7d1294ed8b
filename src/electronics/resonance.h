// The resonant frequency of an inductance and a capacitance.
#pragma once

#include <string_view>

#include "toolkit/session.h"

namespace vlx {

// 1 / (sqrt(L C) x 6.28) in hertz, for farads and henries; no value (NaN)
// when the product is zero or negative.
double ResonantHz(double capacitance_farads, double inductance_henries);

// The same from the entries as typed, in microfarads and microhenries.
double ResonantHzFromEntries(double capacitance_uf, double inductance_uh);

// The hertz line of the result.
inline constexpr std::string_view kResonantHzMask = "Resonant Frequency= #########,.";

// Electronics item J: microfarads and microhenries in, Hz, kHz and MHz out.
Destination ResonanceTopic(Session& s);

}  // namespace vlx
