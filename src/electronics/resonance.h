// The resonant frequency of an inductance and a capacitance.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Electronics item J: microfarads and microhenries in, Hz, kHz and MHz out.
Destination ResonanceTopic(Session& s);

}  // namespace vlx
