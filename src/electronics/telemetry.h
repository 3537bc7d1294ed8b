// Converting between a panel meter's reading and the value of the standard
// telemetry signal that drives it, for seven signal types.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// The signal families: an on-time of 3 to 12 or 0 to 13.33 seconds, a 4 to
// 20 mA current, a 1 to 5 V voltage, or a millivolt signal from 0 to its range.
enum class TelemetryKind { Seconds3To12, Seconds0To13, Milliamps4To20, Volts1To5, Millivolts };

// The signal value (seconds, mA or volts) for a meter reading out of
// max_scale; millivolt_range (volts) matters for millivolt signals only.
double SignalFromReading(TelemetryKind kind, double max_scale, double reading,
                         double millivolt_range);
// The meter reading out of max_scale for a signal value.
double ReadingFromSignal(TelemetryKind kind, double max_scale, double signal,
                         double millivolt_range);

Destination TelemetryTopic(Session& s);

}  // namespace vlx
