/*
 * Checks the entries and converts them to a tap; SpeakerTap relies on the power and count checks
 * having passed, since it divides by both.
 */
#include "electronics/loudspeaker_calc.h"

namespace vlx {

bool LineVoltageAccepted(double line_volts) { return line_volts == 25 || line_volts == 70; }

bool AmplifierPowerAccepted(double watts) { return watts > 0; }

bool SpeakerCountAccepted(double speakers) { return speakers >= 1; }

double SpeakerTap(double line_volts, double amplifier_watts, double speakers, TapMarking marking) {
  const double watts_per_speaker = amplifier_watts / speakers;
  if (marking == TapMarking::Watts) return watts_per_speaker;
  // R = V^2 / P: a 10 W share of a 70 V line gives 4900 / 10 = 490 ohms.
  return line_volts * line_volts / watts_per_speaker;
}

double SpeakerWattsAtTap(double line_volts, double tap_ohms) {
  return line_volts * line_volts / tap_ohms;
}

}  // namespace vlx
