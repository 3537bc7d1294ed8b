/*
 * Draws a title bar and waits for one of the offered keys, comparing both sides in upper case.
 */
#include "shell/choice_screen.h"

#include <string>

#include "shell/chrome.h"

namespace vlx {

void ShowTabbedTitle(Session& s, std::string_view title) {
  // Comes first because it ends in the text colours; the bar colours must be set again before the
  // tab.
  BlankTopBar(s);
  s.console.MoveCursor(1, 1);
  s.Use(Slot::BarFg, Slot::BarBg);
  s.console.TabTo(30);
  s.console.PutText(title);
  s.Use(Slot::TextFg, Slot::TextBg);
}

char WaitForChoice(Session& s, std::string_view keys, OtherKeys others) {
  for (;;) {
    s.key_choice = s.console.NextKey();
    // Keys without a character, such as the arrows, come as two characters and cannot match.
    if (s.key_choice.size() == 1) {
      const char key = UpperCase(s.key_choice)[0];
      if (UpperCase(keys).find(key) != std::string::npos) return key;
    }
    if (others == OtherKeys::Beep) s.console.Beep();
  }
}

}  // namespace vlx
