// The closing line of the plainer electronics screens: "Press [R] to
// re-calculate or [M] for menu" on row 25, then one key decides.
#pragma once

#include "shell/session.h"

namespace vlx {

// Shows the prompt and waits for one key (kept in KeyChoice): R or r gives
// again, every other key the electronics menu.
Destination RecalculateOrMenu(Session& s, Destination again);

}  // namespace vlx
