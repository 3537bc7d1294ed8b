// Sizing the series resistor that turns a milliammeter or microammeter into
// a voltmeter of a chosen full-scale voltage.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination VoltmeterMultiplierTopic(Session& s);

}  // namespace vlx
