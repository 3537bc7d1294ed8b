// The key wait that ends a topic screen: a table of accepted keys and where
// each leads; any other key is ignored or beeps, and the wait goes on.
#pragma once

#include <initializer_list>
#include <string>

#include "shell/session.h"

namespace vlx {

inline constexpr char kEscKey = 27;
inline constexpr char kEnterKey = 13;

enum class OtherKeys { Ignore, Beep };

struct KeyAction {
  char key;  // letters match in either case
  Destination next;
};

// Waits for an accepted key (stored in KeyChoice) and returns its place.
Destination TopicKeyLoop(Session& s, std::initializer_list<KeyAction> actions, OtherKeys others);

// The usual loop of an electronics topic: R again, M electronics, Esc electrical.
Destination ElectronicsResultLoop(Session& s, Destination again, OtherKeys others);
// The usual loop of an electrical topic: R again, M electrical, Esc electronics.
Destination ElectricalResultLoop(Session& s, Destination again, OtherKeys others);

}  // namespace vlx
