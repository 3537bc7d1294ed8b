// Electrical menu item Q: two transformers in open delta, the larger one
// also feeding the lighting loads; the third stays unconnected.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination OpenDeltaDiagram(Session& s);

}  // namespace vlx
