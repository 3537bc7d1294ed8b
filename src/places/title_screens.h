// The two screens shown at start-up before the first menu.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// The block-letter name with its swinging dot, at least 3 seconds.
void LogoScreen(Session& s);
// The version line, "Please wait" and the disclaimer heading, 20 seconds.
void NoticeScreen(Session& s);

}  // namespace vlx
