// The entry routine behind every numeric prompt: echoes keys at the cursor,
// takes characters back with Backspace or the left arrow, keeps the entry
// left of column 78, and on Esc abandons the topic for its menu.
#pragma once

#include <string>

#include "shell/session.h"

namespace vlx {

// Reads one entry starting at the cursor and returns it (EntryText). On
// return the cursor stands at column 1 of the row below, hidden. Esc throws
// LeaveTopic for the menu of ActiveMenu.
std::string LineEditor(Session& s);
// The same, adding to taken every cell the entry's echo drew into, wherever
// control keys, tabs or wrapping took it, so that a refused entry can be
// blanked completely.
std::string LineEditor(Session& s, DrawnPlaces& taken);

}  // namespace vlx
