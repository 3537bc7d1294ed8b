/*
 * Control passes from place to place by return value: each place runs until it is left and names
 * its successor, and RunProgram feeds that back into RunPlace until it is End. Places therefore
 * never call one another, and the call stack does not grow with the number of screens visited.
 */
#include "places/program.h"

#include "places/color_setup.h"
#include "places/exit_prompts.h"
#include "places/menus.h"
#include "places/title_screens.h"

namespace vlx {

void StartUp(Session& s) {
  s.scheme = kStartupScheme;
  s.rules = Rules{};
  LoadColorScheme(s);
  s.Use(Slot::TextFg, Slot::TextBg);
  if (s.options.show_intro) {
    LogoScreen(s);
    NoticeScreen(s);
  }
  s.console.ClearScreen();
  s.Use(Slot::TextFg, Slot::TextBg);
  s.console.ClearScreen();
}

Destination RunPlace(Session& s, Destination place) {
  switch (place) {
    case Destination::ElectronicsMenu:
      return ElectronicsMenu(s);
    case Destination::ElectricalMenu:
      return ElectricalMenu(s);
    case Destination::ElectronicsExit:
      return ElectronicsExitPrompt(s);
    case Destination::ElectricalExit:
      return ElectricalExitPrompt(s);
    case Destination::ColorSetup:
      return ColorSetup(s);
    case Destination::End:
      return Destination::End;
    default:
      break;
  }
  // Only topics get this far. One that cannot be opened sends the user back to the active menu
  // instead of being looked up.
  if (!s.CanOpen(place)) return s.ActiveMenuPlace();
  try {
    return s.Topic(place)(s);
  } catch (const LeaveTopic& leave) {
    return leave.menu;
  }
}

void RunProgram(Session& s) {
  StartUp(s);
  Destination next = Destination::ElectronicsMenu;
  while (next != Destination::End) next = RunPlace(s, next);
}

}  // namespace vlx
