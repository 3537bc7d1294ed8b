// The schematics of the four attenuator pads, with every resistor's value,
// the impedances and the attenuation written beside them.
#pragma once

#include <string_view>

#include "electronics/attenuator_design.h"
#include "toolkit/session.h"

namespace vlx {

// The masks the resistor values are written with: every arm but the series
// arm of the PI and O pads, which have their own widths.
inline constexpr std::string_view kPadArmMask = "#######.##";
inline constexpr std::string_view kPiSeriesArmMask = "#########.##";
inline constexpr std::string_view kOSeriesArmMask = "########.##";

// The pad on the graphics screen, as the topic shows it.
void DrawPadDiagram(Session& s, PadType type, const PadEntries& entries, const PadDesign& design);
// Shows the pad on the graphics screen until a key is pressed, then the
// cleared text screen in TextFg on TextBg.
void ShowPadDiagram(Session& s, PadType type, const PadEntries& entries, const PadDesign& design);

}  // namespace vlx
