// The lead colours of a power transformer with one primary and four
// secondaries, and what each secondary usually feeds.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// The picture on the graphics screen, as the topic shows it.
void DrawTransformerLeads(Session& s);

// Electronics item L: the picture on the graphics screen until any key,
// then the electronics menu.
Destination TransformerLeadsTopic(Session& s);

}  // namespace vlx
