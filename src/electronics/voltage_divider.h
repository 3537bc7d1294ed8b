// Power-supply voltage divider: R1 from the supply E down to the tap E1,
// R2 from the tap to ground, with a bleeder current of a tenth of the load.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Item Q of the electronics menu.
Destination VoltageDividerTopic(Session& s);

}  // namespace vlx
