// The key wait of a screen that offers a few keys: any other key beeps and
// the wait goes on. Keys without a character always beep.
#pragma once

#include <string_view>

#include "shell/session.h"

namespace vlx {

// Waits for one of the accepted characters (letters in either case), stores
// the key in KeyChoice and returns it upper-cased.
char AwaitChoice(Session& s, std::string_view accepted);

}  // namespace vlx
