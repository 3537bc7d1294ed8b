/*
 * Maps a meter reading linearly onto the span of its signal and back, each function undoing the
 * other kind by kind.
 */
#include "electronics/telemetry_calc.h"

namespace vlx {

double SignalFromReading(TelemetryKind kind, double max_scale, double reading,
                         double millivolt_range) {
  switch (kind) {
    case TelemetryKind::Seconds3To12:
      // This is 3 + 9 x reading / max_scale over one denominator: 50 on a scale of 100 gives 750 /
      // 100 = 7.5 seconds.
      return (max_scale * 3 + reading * 9) / max_scale;
    case TelemetryKind::Seconds0To13:
      return 13.33 * reading / max_scale;
    case TelemetryKind::Milliamps4To20:
      return 4 + 16 * (reading / max_scale);
    case TelemetryKind::Volts1To5:
      return 1 + 4 * (reading / max_scale);
    case TelemetryKind::Millivolts:
      break;
  }
  // Only millivolt signals get here: 50 of 100 on the 0.2 volt range gives 0.1 volts.
  return reading * (millivolt_range / max_scale);
}

double ReadingFromSignal(TelemetryKind kind, double max_scale, double signal,
                         double millivolt_range) {
  switch (kind) {
    case TelemetryKind::Seconds3To12:
      return max_scale * (signal - 3) / 9;
    case TelemetryKind::Seconds0To13:
      return max_scale * signal / 13.33;
    case TelemetryKind::Milliamps4To20:
      // The 4 mA of a zero reading comes off first, so 12 mA gives half of max_scale.
      return ((signal - 4) / 16) * max_scale;
    case TelemetryKind::Volts1To5:
      return ((signal - 1) / 4) * max_scale;
    case TelemetryKind::Millivolts:
      break;
  }
  return max_scale * signal / millivolt_range;
}

}  // namespace vlx
