/*
 * Shows the prompt on row 25 and lets a single key decide, without a loop or a beep.
 */
#include "shell/recalculate_prompt.h"

namespace vlx {

Destination RecalculateOrMenu(Session& s, Destination again) {
  s.PrintAt(25, 20, "Press [R] to re-calculate or [M] for menu");
  // The text starts at column 20, which puts the R on column 27 and the M on column 50; a changed
  // text needs new columns.
  s.PrintAt(25, 27, "R", Slot::AccentFg, Slot::AccentBg);
  s.PrintAt(25, 50, "M", Slot::AccentFg, Slot::AccentBg);
  s.key_choice = UpperCase(s.console.NextKey());
  return s.key_choice == "R" ? again : Destination::ElectronicsMenu;
}

}  // namespace vlx
