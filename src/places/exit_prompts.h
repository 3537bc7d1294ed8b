// The prompts behind key 0 of each menu: end the program or go back.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/session.h"

namespace vlx {

Destination ElectronicsExitPrompt(Session& s);
Destination ElectricalExitPrompt(Session& s);

// The answer taken from an input line the way the electrical prompt reads
// it: leading blanks and tabs skipped, then a quoted text or the text up to
// the first comma.
std::string InputAnswer(std::string_view line);

}  // namespace vlx
