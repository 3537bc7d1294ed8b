// Constant-voltage (25 V or 70 V) loudspeaker line: the transformer tap for
// each speaker, as a wattage or as an impedance, whichever the transformers
// are marked with.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Item M of the electronics menu.
Destination LoudspeakerTopic(Session& s);

}  // namespace vlx
