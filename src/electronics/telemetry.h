// Converting between a panel meter's reading and the value of the standard
// telemetry signal that drives it, for seven signal types.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination TelemetryTopic(Session& s);

}  // namespace vlx
