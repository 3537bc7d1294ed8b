// The colour setup screen: four presets on F1 to F4, Esc back to the menu.
#pragma once

#include "toolkit/session.h"

namespace vlx {

Destination ColorSetup(Session& s);
// Reads the colour file into the scheme, or takes the fallback preset.
void LoadColorScheme(Session& s);

}  // namespace vlx
