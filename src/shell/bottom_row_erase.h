// Taking a key bar away again: row 25 written over with blanks in the text
// colours, column 80 untouched.
#pragma once

#include "shell/session.h"

namespace vlx {

// 79 blanks from row 25, column 1 in TextFg on TextBg.
void EraseBottomRow(Session& s);

}  // namespace vlx
