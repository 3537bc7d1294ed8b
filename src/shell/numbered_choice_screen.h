// The first screen of topics that start with a framed list of numbered
// choices: a title on the top bar, the choices in a double-line frame, a
// key bar, and a key wait for a digit, [M] (electronics menu) or [ESC]
// (electrical menu). Other keys, and digits of choices not offered, are
// ignored without a beep.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shell/session.h"

namespace vlx {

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

// Clears the screen and draws the title (bar colours), the frame (rule
// colours), the choices (accent colours) and the key bar; the cursor ends
// hidden and the colours TextFg on TextBg.
void DrawChoiceScreen(Session& s, const ChoiceScreen& screen);

// Either the digit chosen or the menu the user leaves for.
struct NumberedChoice {
  int digit = 0;
  std::optional<Destination> leave;
};

// Waits for 1..count, M/m or Esc (which clears the screen first); the key
// read last is kept in KeyChoice.
NumberedChoice ReadNumberedChoice(Session& s, int count);

}  // namespace vlx
