// Shunt zener regulator design: from the input voltage range, the load
// current range and the zener voltage, the series resistance and the power
// rating the zener diode needs, at the lowest load and with no load.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Item C of the electronics menu; shortens three shared rules on every entry.
Destination ZenerTopic(Session& s);

}  // namespace vlx
