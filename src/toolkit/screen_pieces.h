// Every piece topic screens are drawn from: the bars on rows 1 and 25, the
// rules and double-line boxes, erasing rows, masked and accent printing,
// and the openings of topic and choice screens. Key-bar texts are in
// toolkit/key_bars.h.
#pragma once

#include <span>
#include <string_view>

#include "toolkit/session.h"

namespace vlx {

// Bars and rules.

// Row 1 painted in BarBg; the cursor ends at row 2, column 1.
void BlankTopBar(Session& s);
// Row 25 painted in BarBg over 79 columns; column 80 is never written.
void BlankBottomBar(Session& s);
// A 79-character key bar on row 25 in BarFg on BarBg, cursor hidden if asked.
void ShowKeyBar(Session& s, std::string_view bar, bool hide_cursor = true);
// Row 1 blank, then the title tabbed to column 30 in the bar colours; TextFg on TextBg after.
void ShowTabbedTitle(Session& s, std::string_view title);
// SingleRule on row 9 in the colours in force; the cursor ends at row 10.
void RuleRow9(Session& s);

// Boxes.

// The sides of a double-line box (201 205 187 186 200 188) in the colours in force.
void DrawDoubleBox(Session& s, int top_row, int left_column, int bottom_row, int right_column);
// The menus' and framed tables' frame: rows 2 to bottom_row over 80 columns, in RuleFg on RuleBg.
void DrawDoubleFrame(Session& s, int bottom_row);

// Erasing.

// Rows first to last blanked over 79 columns (column 80 untouched) in TextFg on TextBg.
void EraseRows(Session& s, int first_row, int last_row);

// Masked and accent printing.

// The masked value at (row, column), without end of line.
void PrintMaskedAt(Session& s, int row, int column, std::string_view mask, double value);
// The masked value at the cursor, without end of line.
void PrintMasked(Session& s, std::string_view mask, double value);
// The masked value at the cursor in AccentFg on AccentBg; TextFg on TextBg again after it.
void PrintAccentMasked(Session& s, std::string_view mask, double value);

// Opening a screen.

// Cleared screen, the title at row 1 in the bar colours, row 25 blanked; TextFg on TextBg after.
void OpenTopicScreen(Session& s, int title_column, std::string_view title);

// The first screen of topics that start with a framed list of numbered choices.
struct ChoiceScreen {
  int title_column;
  std::string_view title;
  // The frame's corners; the choices stand on the rows inside it.
  int top_row;
  int left_column;
  int bottom_row;
  int right_column;
  int choice_column;
  std::span<const std::string_view> choices;
  std::string_view key_bar;
};

// Cleared screen, title, framed choices in accent colours, key bar; cursor hidden.
void DrawChoiceScreen(Session& s, const ChoiceScreen& screen);

}  // namespace vlx
