/*
 * Maps keys to destinations: the loop reads keys until one matches an action, and the two result
 * loops supply ready-made actions for it.
 */
#include "shell/topic_key_loop.h"

namespace vlx {

Destination TopicKeyLoop(Session& s, std::initializer_list<KeyAction> actions, OtherKeys others) {
  for (;;) {
    s.key_choice = s.console.NextKey();
    // Two-character keys such as the arrows skip the search and count as other keys.
    if (s.key_choice.size() == 1) {
      const char key = UpperCase(s.key_choice)[0];
      for (const KeyAction& action : actions) {
        // Both sides are upper-cased, so an action may give its letter in either case; the first
        // match wins if a key is listed twice.
        if (UpperCase(std::string(1, action.key))[0] == key) return action.next;
      }
    }
    if (others == OtherKeys::Beep) s.console.Beep();
  }
}

// Here [M] leads to the electronics menu and Esc to the electrical one.
Destination ElectronicsResultLoop(Session& s, Destination again, OtherKeys others) {
  return TopicKeyLoop(s,
                      {{'R', again},
                       {'M', Destination::ElectronicsMenu},
                       {kEscKey, Destination::ElectricalMenu}},
                      others);
}

// The two menus change places against ElectronicsResultLoop, matching the text of
// kElectricalResultBar.
Destination ElectricalResultLoop(Session& s, Destination again, OtherKeys others) {
  return TopicKeyLoop(s,
                      {{'R', again},
                       {'M', Destination::ElectricalMenu},
                       {kEscKey, Destination::ElectronicsMenu}},
                      others);
}

}  // namespace vlx
