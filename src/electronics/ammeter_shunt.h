// Sizing the shunt resistor that extends the range of an ammeter,
// milliammeter or microammeter: meter kind, unit of the new range, result.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination AmmeterShuntTopic(Session& s);

}  // namespace vlx
