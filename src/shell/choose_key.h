// A key wait that answers with the key itself rather than a place: for
// sub-menus whose keys start something inside the same topic.
#pragma once

#include <string_view>

#include "shell/session.h"
#include "shell/topic_key_loop.h"

namespace vlx {

// Waits until a key of accepted arrives (letters in either case; keys
// without a character never match) and returns it upper-cased. Every key
// read is kept in KeyChoice; the others beep or are ignored.
char ChooseKey(Session& s, std::string_view accepted, OtherKeys others);

}  // namespace vlx
