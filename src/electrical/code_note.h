// The note under the electrical reference screens naming the code edition
// their ratings follow.
#pragma once

#include "toolkit/session.h"

namespace vlx {

// Row 23, column 16, in the accent colours; text colours afterwards.
void ShowCodeNote(Session& s);

}  // namespace vlx
