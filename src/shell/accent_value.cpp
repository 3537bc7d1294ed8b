/*
 * Prints a masked value in the accent colours, then sets the text colours whatever was in force
 * before.
 */
#include "shell/accent_value.h"

#include "shell/prompts.h"

namespace vlx {

void PrintAccentMasked(Session& s, std::string_view mask, double value) {
  s.Use(Slot::AccentFg, Slot::AccentBg);
  PrintMasked(s, mask, value);
  s.Use(Slot::TextFg, Slot::TextBg);
}

}  // namespace vlx
