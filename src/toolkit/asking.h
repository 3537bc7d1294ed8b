// Every way a topic asks the user something: numbers through the line
// editor, with the recurring re-ask patterns after a refusal, the prompt
// placed by tabbing, and the key waits that end or steer a screen.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/session.h"

namespace vlx {

// Entering a line.

// Reads one entry at the cursor (Backspace/left arrow take back, stops short of column 78); Esc throws LeaveTopic.
std::string LineEditor(Session& s);
// The same, adding every cell the entry's echo drew into to taken, so a refused entry can be blanked.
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

inline constexpr char kEscKey = 27;
inline constexpr char kEnterKey = 13;

enum class OtherKeys { Ignore, Beep };

struct KeyAction {
  char key;  // letters match in either case
  Destination next;
};

// Waits for an accepted key (stored in KeyChoice) and returns its place.
Destination TopicKeyLoop(Session& s, std::initializer_list<KeyAction> actions, OtherKeys others);
// The usual loop of an electronics topic: R again, M electronics, Esc electrical.
Destination ElectronicsResultLoop(Session& s, Destination again, OtherKeys others);
// The usual loop of an electrical topic: R again, M electrical, Esc electronics.
Destination ElectricalResultLoop(Session& s, Destination again, OtherKeys others);
// Waits for one of keys (either case), returned upper-cased; other keys are ignored or beep.
char WaitForChoice(Session& s, std::string_view keys, OtherKeys others);
// "Press [R] to re-calculate or [M] for menu" on row 25; R gives again, any other key the electronics menu.
Destination RecalculateOrMenu(Session& s, Destination again);

// Either the digit chosen or the menu the user leaves for.
struct NumberedChoice {
  int digit = 0;
  std::optional<Destination> leave;
};

// Waits for 1..count, M (electronics menu) or Esc (clears, electrical menu); other keys ignored.
NumberedChoice ReadNumberedChoice(Session& s, int count);

}  // namespace vlx
