// The double-line box of the framed screens, drawn in the rule colours.
#pragma once

#include "shell/session.h"

namespace vlx {

// Corners and lines from row 2 to bottom_row over all 80 columns; the
// colours are left at RuleFg on RuleBg.
void DrawDoubleFrame(Session& s, int bottom_row);

}  // namespace vlx
