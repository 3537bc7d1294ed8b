// Constant-voltage (25 V or 70 V) loudspeaker line: the transformer tap for
// each speaker, as a wattage or as an impedance, whichever the transformers
// are marked with.
#pragma once

#include "toolkit/session.h"

namespace vlx {

enum class TapMarking { Watts = 1, Impedance = 2 };

// The tap value: the power share of one speaker in watts, or the
// impedance in ohms that draws that share from the line voltage.
double SpeakerTap(double line_volts, double amplifier_watts, double speakers, TapMarking marking);

// Item M of the electronics menu.
Destination LoudspeakerTopic(Session& s);

}  // namespace vlx
