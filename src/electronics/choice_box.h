// The double-line box around the choices of the 555 and attenuator entry
// screens: columns 19 to 60, drawn in the rule colours.
#pragma once

#include "shell/session.h"

namespace vlx {

// Top edge on top_row, bottom edge on bottom_row, sides on the rows between;
// colours go back to TextFg on TextBg.
void DrawChoiceBox(Session& s, int top_row, int bottom_row);

}  // namespace vlx
