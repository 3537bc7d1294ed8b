/*
 * Blanks the title bar before printing the title, since blanking afterwards would wipe it.
 */
#include "shell/topic_screen.h"

#include "shell/chrome.h"

namespace vlx {

void OpenTopicScreen(Session& s, int title_column, std::string_view title) {
  s.console.ClearScreen();
  BlankTopBar(s);
  s.PrintAt(1, title_column, title, Slot::BarFg, Slot::BarBg);
  BlankBottomBar(s);
}

}  // namespace vlx
