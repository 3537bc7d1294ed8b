// A masked result printed at the cursor in the accent colours, the way the
// plainer calculator screens pick out their answer.
#pragma once

#include <string_view>

#include "shell/session.h"

namespace vlx {

// The masked value in AccentFg on AccentBg; TextFg on TextBg again after it.
void PrintAccentMasked(Session& s, std::string_view mask, double value);

}  // namespace vlx
