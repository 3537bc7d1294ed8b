// Electrical menu item P: three transformers connected delta on both sides,
// with lighting loads across one secondary winding.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination DeltaDeltaDiagram(Session& s);

}  // namespace vlx
