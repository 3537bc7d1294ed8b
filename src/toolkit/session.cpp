/*
 * Builds the state that screens share and turns scheme slots into console colours, with the
 * coloured PrintAt resting on Use and the plain PrintAt.
 */
#include "toolkit/session.h"

namespace vlx {

// Members are built in the order they are declared, console before machine, so the beep callback
// must not run until machine exists.
Session::Session(Platform& platform, const TopicTable& topics, SessionOptions session_options)
    : console([this] { machine.Beep(); }),
      machine(platform, console, scheme),
      options(std::move(session_options)),
      topics_(topics) {}

Destination Session::ActiveMenuPlace() const {
  return active_menu == 2 ? Destination::ElectricalMenu : Destination::ElectronicsMenu;
}

void Session::Use(Slot foreground, Slot background) {
  console.SetColors(ColorNumber(scheme[foreground]), ColorNumber(scheme[background]));
}

void Session::UseBlinking(Slot foreground, Slot background) {
  // The bit is set, not added: 7 becomes 23, and 23 stays 23 instead of turning into 39.
  console.SetColors(ColorNumber(scheme[foreground]) | 16, ColorNumber(scheme[background]));
}

void Session::PrintAt(int row, int column, std::string_view text) {
  console.MoveCursor(row, column);
  console.PutText(text);
}

void Session::PrintAt(int row, int column, std::string_view text, Slot foreground,
                      Slot background) {
  Use(foreground, background);
  PrintAt(row, column, text);
  Use(Slot::TextFg, Slot::TextBg);
}

}  // namespace vlx
