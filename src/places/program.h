// The whole run: start-up, then one loop from place to place until the
// exit prompt ends it.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Prepares the screen, reads the colours and shows the title screens.
void StartUp(Session& s);
// Runs one place and names the next.
Destination RunPlace(Session& s, Destination place);
// Start-up and the loop; returns once the program has ended.
void RunProgram(Session& s);

}  // namespace vlx
