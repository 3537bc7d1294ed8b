// Screen pieces most topic screens share: the blank bars on rows 1 and 25,
// the rule on row 9 and the key bar on row 25.
#pragma once

#include <string_view>

#include "shell/session.h"

namespace vlx {

// Row 1 painted in BarBg; the cursor ends at row 2, column 1.
void BlankTopBar(Session& s);
// Row 25 painted in BarBg over 79 columns; column 80 is never written.
void BlankBottomBar(Session& s);
// SingleRule on row 9 in the colours in force; the cursor ends at row 10.
void RuleRow9(Session& s);
// A 79-character key bar on row 25 in BarFg on BarBg, cursor hidden if asked.
void ShowKeyBar(Session& s, std::string_view bar, bool hide_cursor = true);

// Bar texts shared by many topics.
inline constexpr std::string_view kElectronicsResultBar =
    " [R] Re calculate          [M] Electronics menu          [ESC] Electrical menu ";
inline constexpr std::string_view kElectricalResultBar =
    " [R] Re-calculate           [M] Electrical menu          [ESC] Electronic menu ";

}  // namespace vlx
