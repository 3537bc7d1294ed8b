/*
 * Reads keys until one is in the accepted set, upper-cased once before the loop, so that 'r' and
 * 'R' both return 'R'.
 */
#include "shell/choose_key.h"

#include <string>

namespace vlx {

char ChooseKey(Session& s, std::string_view accepted, OtherKeys others) {
  const std::string wanted = UpperCase(accepted);
  for (;;) {
    s.key_choice = s.console.NextKey();
    if (s.key_choice.size() == 1) {
      const char key = UpperCase(s.key_choice)[0];
      if (wanted.find(key) != std::string::npos) return key;
    }
    if (others == OtherKeys::Beep) s.console.Beep();
  }
}

}  // namespace vlx
