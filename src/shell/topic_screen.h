// The opening of most topic screens: a cleared screen, the title on the
// blank title bar and a blank key bar.
#pragma once

#include <string_view>

#include "shell/session.h"

namespace vlx {

// Clears the screen, writes the title at row 1 in the bar colours and
// blanks row 25; TextFg on TextBg afterwards.
void OpenTopicScreen(Session& s, int title_column, std::string_view title);

}  // namespace vlx
