/*
 * Reads keys until one is in the accepted set, comparing in upper case; an empty set never
 * matches, so the wait would not end.
 */
#include "shell/choice_wait.h"

#include <string>

namespace vlx {

char AwaitChoice(Session& s, std::string_view accepted) {
  const std::string wanted = UpperCase(accepted);
  for (;;) {
    s.key_choice = s.console.NextKey();
    if (s.key_choice.size() == 1) {
      const char key = UpperCase(s.key_choice)[0];
      if (wanted.find(key) != std::string::npos) return key;
    }
    s.console.Beep();
  }
}

}  // namespace vlx
