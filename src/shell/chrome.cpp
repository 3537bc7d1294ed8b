/*
 * Paints the bars, the rule and the key bar; the bar routines set their own colours and end in the
 * text colours, while the rule takes those in force.
 */
#include "shell/chrome.h"

#include <string>

namespace vlx {
namespace {

void PaintBar(Session& s, int row, int width) {
  s.console.MoveCursor(row, 1);
  s.Use(Slot::BarBg, Slot::BarBg);
  s.console.PutText(std::string(width, ' '));
  s.Use(Slot::TextFg, Slot::TextBg);
}

}  // namespace

void BlankTopBar(Session& s) { PaintBar(s, 1, 80); }

// One column short of the top bar's 80, so that the last cell of the screen is not written.
void BlankBottomBar(Session& s) { PaintBar(s, 25, 79); }

void RuleRow9(Session& s) { s.PrintAt(9, 1, s.rules.single_line); }

void ShowKeyBar(Session& s, std::string_view bar, bool hide_cursor) {
  s.console.MoveCursor(25, 1);
  if (hide_cursor) s.console.SetCursorVisible(false);
  s.Use(Slot::BarFg, Slot::BarBg);
  // A longer text is cut at column 79; a shorter one leaves the rest of the row as it was.
  s.console.PutText(bar.substr(0, 79));
  s.Use(Slot::TextFg, Slot::TextBg);
}

}  // namespace vlx
