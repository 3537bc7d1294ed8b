/*
 * Draws a framed list of choices and then turns one key into either a digit or a menu to leave
 * for. A digit of 0 goes with a menu, so callers can tell the two apart by either field.
 */
#include "shell/numbered_choice_screen.h"

#include "shell/chrome.h"
#include "shell/double_box.h"
#include "shell/topic_key_loop.h"

namespace vlx {

void DrawChoiceScreen(Session& s, const ChoiceScreen& screen) {
  s.Use(Slot::TextFg, Slot::TextBg);
  s.console.ClearScreen();
  BlankTopBar(s);
  s.PrintAt(1, screen.title_column, screen.title, Slot::BarFg, Slot::BarBg);
  s.Use(Slot::RuleFg, Slot::RuleBg);
  DrawDoubleBox(s, screen.top_row, screen.left_column, screen.bottom_row, screen.right_column);
  s.Use(Slot::AccentFg, Slot::AccentBg);
  // Choices go one per row below the top edge, so the frame needs a row for each: edges on rows 5
  // and 9 hold three, on rows 6 to 8.
  int row = screen.top_row + 1;
  for (std::string_view choice : screen.choices) s.PrintAt(row++, screen.choice_column, choice);
  s.Use(Slot::TextFg, Slot::TextBg);
  // Colours row 25 up to column 79 first, so a short key bar still stands on a full bar.
  BlankBottomBar(s);
  ShowKeyBar(s, screen.key_bar);
}

NumberedChoice ReadNumberedChoice(Session& s, int count) {
  for (;;) {
    s.key_choice = s.console.NextKey();
    if (s.key_choice.size() != 1) continue;
    const char key = UpperCase(s.key_choice)[0];
    if (key == 'M') return {0, Destination::ElectronicsMenu};
    if (key == kEscKey) {
      s.console.ClearScreen();
      return {0, Destination::ElectricalMenu};
    }
    // A count of 3 takes '1' to '3'. count must not exceed 9, or the characters after '9' would
    // match too.
    if (key >= '1' && key < '1' + count) return {key - '0', std::nullopt};
  }
}

}  // namespace vlx
