// Telemetry signals: a meter's reading from the signal that drives it and
// back, for the seven signal types, with their masks.
#pragma once

#include <array>
#include <string_view>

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

// A typed signal or reading counts as known when it is above zero; the
// screen takes exactly one of them.
inline bool TelemetryValueKnown(double value) { return value > 0; }

// The mask of a meter reading computed from a signal.
inline constexpr std::string_view kTelemetryReadingMask = "#####,.##";

// One signal type: where it is listed, how it is asked for and how its
// computed signal is shown.
struct SignalType {
  std::string_view selection;
  int row;
  int column;
  TelemetryKind kind;
  double millivolt_range;          // volts; 0 for the other kinds
  std::string_view signal_prompt;  // for millivolt signals, the text before the range
  std::string_view max_scale_mask;
  std::string_view result_text;
  std::string_view result_mask;
  std::string_view result_unit;
};

inline constexpr std::array<SignalType, 7> kSignalTypes = {{
    {"1) 3-12 Second signal", 4, 1, TelemetryKind::Seconds3To12, 0,
     "Enter the time the signal is on (3-12 Seconds): ", "#####,.## Max",
     "The time signal is ON should be ", "##.##", " Seconds"},
    {"2) O-13.33 Second signal", 5, 1, TelemetryKind::Seconds0To13, 0,
     "Enter the time the signal is on (13.33 Sec. max): ", "#####,.## Max",
     "The time the signal is ON should be ", "##.##", " Seconds"},
    {"3) 4-2O MA signal", 6, 1, TelemetryKind::Milliamps4To20, 0,
     "Enter signal current in MA (4-2O): ", "#####,.## Max", "Signal current is ", "##.##",
     " Milliamps"},
    {"4) 1-5 Volt signal", 7, 1, TelemetryKind::Volts1To5, 0,
     "Enter signal voltage (1-5): ", "#####,.##", "The signal voltage is ", "##.##", " Volts"},
    {"5) O-5O Millivolts", 4, 40, TelemetryKind::Millivolts, 0.05,
     "Enter signal voltage reading (O-", "#####,.## Max", "The signal voltage should be ",
     "###.###", " Volts"},
    {"6) O-1OO Millivolts", 5, 40, TelemetryKind::Millivolts, 0.1,
     "Enter signal voltage reading (O-", "#####,.## Max", "The signal voltage should be ",
     "###.###", " Volts"},
    {"7) 0-2OO Millivolts", 6, 40, TelemetryKind::Millivolts, 0.2,
     "Enter signal voltage reading (O-", "#####,.## Max", "The signal voltage should be ",
     "###.###", " Volts"},
}};

}  // namespace vlx
