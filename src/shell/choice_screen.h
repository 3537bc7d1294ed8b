// Pieces of the small screens that ask for a choice by one key before a
// calculation starts: a title tabbed into the bar and the choice wait.
#pragma once

#include <string_view>

#include "shell/session.h"
#include "shell/topic_key_loop.h"

namespace vlx {

// Paints row 1 blank, then tabs to column 30 in the bar colours and prints
// the title there; ends in TextFg on TextBg.
void ShowTabbedTitle(Session& s, std::string_view title);

// Polls until one of the keys arrives (letters in either case) and returns
// it upper-cased; it is also kept in KeyChoice. Other keys are ignored or
// beep, and the wait goes on.
char WaitForChoice(Session& s, std::string_view keys, OtherKeys others);

}  // namespace vlx
