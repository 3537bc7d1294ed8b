// The five motor connection diagrams of the electrical menu (J to N): fixed
// schematics on the graphics screen that stay until any key is pressed and
// then give way to the electrical menu in the normal text colours.
#pragma once

#include "toolkit/destination.h"
#include "toolkit/session.h"

namespace vlx {

enum class Motor { Universal, SplitPhase, CapacitorStart, Psc, ShadedPole };

// The picture of one motor on the graphics screen, as its topic shows it.
void DrawMotorDiagram(Session& s, Motor motor);

// Series-wound universal motor with its two reversing paths.
Destination UniversalMotorTopic(Session& s);
// Split-phase induction motor with its centrifugal switch and lead codes.
Destination SplitPhaseMotorTopic(Session& s);
// The split-phase picture with a starting capacitor in the auxiliary lead.
Destination CapacitorStartMotorTopic(Session& s);
// Three-lead permanent split-capacitor motor.
Destination PscMotorTopic(Session& s);
// Shaded-pole induction motor.
Destination ShadedPoleMotorTopic(Session& s);

}  // namespace vlx
