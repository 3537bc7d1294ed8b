// The resistor colour code chart: digit, multiplier and tolerances per band colour.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Electronics item K: the chart until M or Esc.
Destination ResistorColorCodeTopic(Session& s);

}  // namespace vlx
