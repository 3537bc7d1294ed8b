// Characteristic impedance of a coaxial cable from its two diameters and
// the dielectric between the conductors.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Item N of the electronics menu.
Destination CoaxTopic(Session& s);

}  // namespace vlx
