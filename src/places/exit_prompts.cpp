/*
 * Each prompt clears the screen, reads one line and leaves for the end only on "S" or "s"; every
 * other answer, an empty one included, leads back to the menu that the prompt belongs to. The
 * electrical prompt first cuts its line with InputAnswer, while the electronics prompt compares
 * the whole line.
 */
#include "places/exit_prompts.h"

#include "toolkit/asking.h"

namespace vlx {
namespace {

bool MeansStop(std::string_view answer) { return answer == "S" || answer == "s"; }

// The last screen: empty, light grey on black.
Destination EndProgram(Session& s) {
  s.console.ClearScreen();
  s.console.SetColors(7, 0);
  s.console.ClearScreen();
  return Destination::End;
}

}  // namespace

std::string InputAnswer(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  if (line.front() == '"') {
    line.remove_prefix(1);
    // Without a closing quote find gives npos and substr keeps the whole rest. A comma inside
    // quotes stays, so "S,x" in quotes does not stop, while S,x without them does.
    return std::string(line.substr(0, line.find('"')));
  }
  return std::string(line.substr(0, line.find(',')));
}

Destination ElectronicsExitPrompt(Session& s) {
  s.console.ClearScreen();
  s.PrintAt(1, 1, "Enter [S] for DOS or [C] menu: ");
  const std::string line = ReadPlainLine(s, true);
  return MeansStop(line) ? EndProgram(s) : Destination::ElectronicsMenu;
}

Destination ElectricalExitPrompt(Session& s) {
  s.console.ClearScreen();
  s.PrintAt(1, 1, "Enter [S] for System or [M] Menu ");
  const std::string line = ReadPlainLine(s, false);
  return MeansStop(InputAnswer(line)) ? EndProgram(s) : Destination::ElectricalMenu;
}

}  // namespace vlx
