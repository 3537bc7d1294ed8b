/*
 * Draws the shared parts of topic screens through the session's console and colour slots. Bars,
 * accent values and whole screens switch to their own slot pair and then go back to TextFg on
 * TextBg, so text printed next needs no colour call. The box and rule helpers print in the pair in
 * force, and DrawDoubleFrame leaves RuleFg on RuleBg set. Larger screens are layered: clear, paint
 * the bars, then print the title and key bar over them.
 */
#include "toolkit/screen_pieces.h"

#include <string>

#include "numbers/number_format.h"

namespace vlx {
namespace {

void PaintBar(Session& s, int row, int width) {
  s.console.MoveCursor(row, 1);
  // The band is made of spaces, so the foreground never shows and can be BarBg too.
  s.Use(Slot::BarBg, Slot::BarBg);
  s.console.PutText(std::string(width, ' '));
  s.Use(Slot::TextFg, Slot::TextBg);
}

}  // namespace

void BlankTopBar(Session& s) { PaintBar(s, 1, 80); }

void BlankBottomBar(Session& s) { PaintBar(s, 25, 79); }

void ShowKeyBar(Session& s, std::string_view bar, bool hide_cursor) {
  s.console.MoveCursor(25, 1);
  if (hide_cursor) s.console.SetCursorVisible(false);
  s.Use(Slot::BarFg, Slot::BarBg);
  // A shorter bar leaves the rest of row 25 as it was, which is why DrawChoiceScreen blanks the
  // row first.
  s.console.PutText(bar.substr(0, 79));
  s.Use(Slot::TextFg, Slot::TextBg);
}

void ShowTabbedTitle(Session& s, std::string_view title) {
  BlankTopBar(s);
  s.console.MoveCursor(1, 1);
  s.Use(Slot::BarFg, Slot::BarBg);
  s.console.TabTo(30);
  s.console.PutText(title);
  s.Use(Slot::TextFg, Slot::TextBg);
}

void RuleRow9(Session& s) { s.PrintAt(9, 1, s.rules.single_line); }

void DrawDoubleBox(Session& s, int top_row, int left_column, int bottom_row, int right_column) {
  // The corners take the two outer columns: 1 to 80 gives 78 + 2. Equal columns would give -1,
  // which turns into a huge size and makes std::string throw.
  const std::string line(right_column - left_column - 1, '\xCD');
  s.PrintAt(top_row, left_column, "\xC9" + line + "\xBB");
  for (int row = top_row + 1; row < bottom_row; ++row) {
    s.PrintAt(row, left_column, "\xBA");
    s.PrintAt(row, right_column, "\xBA");
  }
  s.PrintAt(bottom_row, left_column, "\xC8" + line + "\xBC");
}

void DrawDoubleFrame(Session& s, int bottom_row) {
  s.Use(Slot::RuleFg, Slot::RuleBg);
  DrawDoubleBox(s, 2, 1, bottom_row, 80);
}

void EraseRows(Session& s, int first_row, int last_row) {
  s.Use(Slot::TextFg, Slot::TextBg);
  const std::string blanks(79, ' ');
  for (int row = first_row; row <= last_row; ++row) s.PrintAt(row, 1, blanks);
}

void PrintMaskedAt(Session& s, int row, int column, std::string_view mask, double value) {
  s.PrintAt(row, column, FormatWithMask(mask, value));
}

void PrintMasked(Session& s, std::string_view mask, double value) {
  s.console.PutText(FormatWithMask(mask, value));
}

void PrintAccentMasked(Session& s, std::string_view mask, double value) {
  s.Use(Slot::AccentFg, Slot::AccentBg);
  PrintMasked(s, mask, value);
  s.Use(Slot::TextFg, Slot::TextBg);
}

void OpenTopicScreen(Session& s, int title_column, std::string_view title) {
  s.console.ClearScreen();
  BlankTopBar(s);
  s.PrintAt(1, title_column, title, Slot::BarFg, Slot::BarBg);
  BlankBottomBar(s);
}

void DrawChoiceScreen(Session& s, const ChoiceScreen& screen) {
  s.Use(Slot::TextFg, Slot::TextBg);
  s.console.ClearScreen();
  BlankTopBar(s);
  s.PrintAt(1, screen.title_column, screen.title, Slot::BarFg, Slot::BarBg);
  s.Use(Slot::RuleFg, Slot::RuleBg);
  DrawDoubleBox(s, screen.top_row, screen.left_column, screen.bottom_row, screen.right_column);
  s.Use(Slot::AccentFg, Slot::AccentBg);
  // Nothing here stops at bottom_row, so the frame must be tall enough: top_row 3 with three
  // choices needs bottom_row 7.
  int row = screen.top_row + 1;
  for (std::string_view choice : screen.choices) s.PrintAt(row++, screen.choice_column, choice);
  s.Use(Slot::TextFg, Slot::TextBg);
  BlankBottomBar(s);
  ShowKeyBar(s, screen.key_bar);
}

}  // namespace vlx
