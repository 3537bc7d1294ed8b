// Electrical menu item O: three transformers connected delta on the primary
// and wye on the secondary, for power and lighting.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination DeltaWyeDiagram(Session& s);

}  // namespace vlx
