// A prompt placed by tabbing: the line editor leaves the cursor at column 1
// of the next row, and the next prompt is reached by writing blanks up to
// its column, as screens that stack prompts one per row do.
#pragma once

#include <string_view>

#include "shell/session.h"

namespace vlx {

// Tabs to column (TabTo), prints the prompt and reads one number.
double AskNumberAfterTab(Session& s, int column, std::string_view text);

}  // namespace vlx
