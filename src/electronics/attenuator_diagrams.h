// The schematics of the four attenuator pads, with every resistor's value,
// the impedances and the attenuation written beside them.
#pragma once

#include "electronics/attenuator_calc.h"
#include "toolkit/session.h"

namespace vlx {

// The pad on the graphics screen, as the topic shows it.
void DrawPadDiagram(Session& s, PadType type, const PadEntries& entries, const PadDesign& design);
// Shows the pad on the graphics screen until a key is pressed, then the
// cleared text screen in TextFg on TextBg.
void ShowPadDiagram(Session& s, PadType type, const PadEntries& entries, const PadDesign& design);

}  // namespace vlx
