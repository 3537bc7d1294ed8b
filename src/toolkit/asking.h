// Every way a topic asks the user something: numbers through the line
// editor, with the recurring re-ask patterns after a refusal, the prompt
// placed by tabbing, and the key waits that end or steer a screen.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "toolkit/key_bars.h"
#include "toolkit/session.h"

namespace vlx {

// Entering a line.

// The plain line input: Backspace or left arrow take back one, Esc all; Enter ends; 255 at most.
std::string ReadPlainLine(Session& s, bool end_line_after);
// One entry at the cursor, kept left of column 78; Esc throws LeaveTopic for the active menu.
std::string LineEditor(Session& s);
// The same, adding to taken every cell the echo drew into, so a refused entry can be blanked.
std::string LineEditor(Session& s, DrawnPlaces& taken);

// Asking for numbers.

// Where a prompt is printed. Row 0 means the row the cursor stands on,
// which after an entry is the row below it.
struct Prompt {
  int row;
  int column;
  std::string_view text;
};

// How a refused value is asked again, after the beep.
struct Reask {
  enum class Kind { SamePlace, NextRow, Blank } kind = Kind::SamePlace;
  int blank_row = 0;  // 0: the prompt's own row and column
  int blank_column = 0;
  int blank_width = 0;

  // The prompt printed again at its place, after the refused entry's cells
  // are blanked; nothing else is blanked.
  static Reask SamePlace() { return {}; }
  // The prompt printed again on the row below the refused entry, which
  // stays on screen.
  static Reask NextRow() { return {Kind::NextRow}; }
  // width blanks written from the prompt's place first, and the refused
  // entry's cells however far it reached.
  static Reask Blank(int width) { return {Kind::Blank, 0, 0, width}; }
  // width blanks written from (row, column) first, and the entry's cells.
  static Reask BlankAt(int row, int column, int width) { return {Kind::Blank, row, column, width}; }
};

using Accept = std::function<bool(double)>;

inline Accept AtLeast(double low) { return [low](double v) { return v >= low; }; }
inline Accept Above(double low) { return [low](double v) { return v > low; }; }
inline Accept Between(double low, double high) {
  return [low, high](double v) { return v >= low && v <= high; };
}

// Prints the prompt and reads one number.
double AskNumber(Session& s, const Prompt& prompt);
// The same, adding the cells the entry took to taken.
double AskNumber(Session& s, const Prompt& prompt, DrawnPlaces& taken);
// Asks until the value is accepted; each refusal beeps and re-asks as told.
double AskUntil(Session& s, const Prompt& prompt, const Accept& accept, const Reask& reask);
// Writes blanks up to column (TabTo), prints the prompt and reads one number.
double AskNumberAfterTab(Session& s, int column, std::string_view text);

// Waiting for keys.

// What a key of a wait leads to: a place, or a choice the caller acts on.
using Outcome = std::variant<Destination, int>;

struct KeyOutcome {
  Key key;  // letters match in either case
  Outcome outcome;
  bool clears_screen = false;  // the screen is cleared as the key is taken
  int row = 0;  // where the screen shows what the key does (a menu item), or 0
  int column = 0;
};

// What a key outside the table does: nothing, a beep, or it ends the wait too.
struct OtherKeys {
  enum class Kind { Ignore, Beep, Take } kind;
  Outcome taken{};
};
inline constexpr OtherKeys kIgnoreOtherKeys{OtherKeys::Kind::Ignore};
inline constexpr OtherKeys kBeepAtOtherKeys{OtherKeys::Kind::Beep};
inline constexpr OtherKeys AnyOtherKey(Outcome taken) { return {OtherKeys::Kind::Take, taken}; }

// Shows the screen, takes keys until one of table (or any, if others take them), gives its outcome.
Outcome WaitForKey(Session& s, std::span<const KeyOutcome> table, OtherKeys others);
// The same for a written table.
Outcome WaitForKey(Session& s, std::initializer_list<KeyOutcome> table, OtherKeys others);
// The same for a table whose outcomes are all places.
Destination WaitForPlace(Session& s, std::span<const KeyOutcome> table, OtherKeys others);
// The same for a written table of places.
Destination WaitForPlace(Session& s, std::initializer_list<KeyOutcome> table, OtherKeys others);
// Shows the screen and takes one key, whichever it is.
void WaitForAnyKey(Session& s);
// The usual keys of an electronics result: R again, M electronics, Esc electrical.
Destination ElectronicsResultKeys(Session& s, Destination again, OtherKeys others);
// The usual keys of an electrical result: R again, M electrical, Esc electronics.
Destination ElectricalResultKeys(Session& s, Destination again, OtherKeys others);
// The prompt on row 25 from column 20, R and M in accents; R gives again, any other key
// the electronics menu.
Destination RecalculateOrMenu(Session& s, Destination again,
                              std::string_view prompt = kRecalculatePrompt);
// Where M and Esc lead from a numbered choice.
struct ChoiceExits {
  Destination m;
  Destination esc;
  bool esc_clears_screen = false;
};
// The exits of most electronics choices: M electronics, Esc electrical on a cleared screen.
inline constexpr ChoiceExits kElectronicsChoiceExits{Destination::ElectronicsMenu,
                                                     Destination::ElectricalMenu, true};
// A digit 1..count as its number, M and Esc the places exits names.
Outcome ChooseNumbered(Session& s, int count, ChoiceExits exits, OtherKeys others);

}  // namespace vlx
