// Asking for numbers the way the topic screens do: print a prompt at a
// place, read the entry with the line editor, convert it, and when a test
// refuses the value, beep and ask again in one of the recurring patterns.
#pragma once

#include <functional>
#include <string_view>

#include "shell/session.h"

namespace vlx {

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
inline Accept AtMost(double high) { return [high](double v) { return v <= high; }; }
inline Accept Between(double low, double high) {
  return [low, high](double v) { return v >= low && v <= high; };
}
inline Accept AnyValue() { return [](double) { return true; }; }

// Prints the prompt and reads one number.
double AskNumber(Session& s, const Prompt& prompt);
// The same, adding the cells the entry took to taken.
double AskNumber(Session& s, const Prompt& prompt, DrawnPlaces& taken);
// Asks until the value is accepted; each refusal beeps and re-asks as told.
double AskUntil(Session& s, const Prompt& prompt, const Accept& accept, const Reask& reask);

// The masked value at (row, column), without end of line.
void PrintMaskedAt(Session& s, int row, int column, std::string_view mask, double value);
// The masked value at the cursor, without end of line.
void PrintMasked(Session& s, std::string_view mask, double value);

}  // namespace vlx
