// Taps of a constant-voltage loudspeaker line: the entries it takes, the
// tap for each speaker and the mask it is shown with.
#pragma once

#include <string_view>

namespace vlx {

enum class TapMarking { Watts = 1, Impedance = 2 };

// Whether the screen takes each entry: a 25 V or 70 V line, a power above
// 0, at least one speaker (not necessarily a whole number).
bool LineVoltageAccepted(double line_volts);
bool AmplifierPowerAccepted(double watts);
bool SpeakerCountAccepted(double speakers);

// The tap line of the result.
inline constexpr std::string_view kSpeakerTapMask = "common and tap closest to #####,.#";

// The tap value: the power share of one speaker in watts, or the
// impedance in ohms that draws that share from the line voltage.
double SpeakerTap(double line_volts, double amplifier_watts, double speakers, TapMarking marking);
// The other way round: the watts a speaker on an impedance tap draws from the line.
double SpeakerWattsAtTap(double line_volts, double tap_ohms);

}  // namespace vlx
