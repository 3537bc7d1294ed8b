/*
 * Prints a prompt, passes the entry from the line editor to the number parser and, in AskUntil,
 * repeats this until the test accepts the value. Esc in the editor throws, so it leaves these
 * functions without a value.
 */
#include "shell/prompts.h"

#include <string>

#include "shell/line_editor.h"
#include "shell/number_format.h"
#include "shell/number_parse.h"

namespace vlx {

double AskNumber(Session& s, const Prompt& prompt) {
  DrawnPlaces ignored;
  return AskNumber(s, prompt, ignored);
}

double AskNumber(Session& s, const Prompt& prompt, DrawnPlaces& taken) {
  const int row = prompt.row == 0 ? s.console.CursorRow() : prompt.row;
  s.PrintAt(row, prompt.column, prompt.text);
  return ParseNumber(LineEditor(s, taken));
}

double AskUntil(Session& s, const Prompt& prompt, const Accept& accept, const Reask& reask) {
  Prompt place = prompt;
  // Fixed before the first entry because the editor leaves the cursor one row lower; a row still 0
  // would make each new prompt slip down.
  if (place.row == 0) place.row = s.console.CursorRow();
  for (;;) {
    // Fresh for each round, so only the cells of the entry just refused are blanked.
    DrawnPlaces taken;
    const double value = AskNumber(s, place, taken);
    if (accept(value)) return value;
    s.console.Beep();
    if (reask.kind == Reask::Kind::NextRow) {
      // The cursor already stands below the refused entry: a prompt on row 10 comes again on row
      // 11, and the old one is not blanked.
      place.row = s.console.CursorRow();
      continue;
    }
    if (reask.kind == Reask::Kind::Blank) {
      // A blank_row of 0 selects the prompt's own row and column together, so blank_column is then
      // ignored.
      s.PrintAt(reask.blank_row == 0 ? place.row : reask.blank_row,
                reask.blank_row == 0 ? place.column : reask.blank_column,
                std::string(reask.blank_width, ' '));
    }
    // Whatever the pattern blanks, no character of the refused entry may
    // stay for the new one to be typed over.
    s.console.BlankPlaces(taken);
  }
}

void PrintMaskedAt(Session& s, int row, int column, std::string_view mask, double value) {
  s.PrintAt(row, column, FormatWithMask(mask, value));
}

void PrintMasked(Session& s, std::string_view mask, double value) {
  s.console.PutText(FormatWithMask(mask, value));
}

}  // namespace vlx
