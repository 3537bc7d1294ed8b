// The D.C. Ohm's law screen: the user gives two of volts, amps, ohms and
// watts; every step of the calculation is printed on its quantity's row,
// over the one before.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Electronics menu item H.
Destination OhmsLawTopic(Session& s);

}  // namespace vlx
