/*
 * Turns key presses into text, numbers and destinations for the topic screens. Number prompts
 * print their text, collect an entry through LineEditor and hand it to ParseNumber; AskUntil
 * repeats that until its predicate accepts the value, using the cells recorded during the echo to
 * wipe a refused entry. Key waits all end in WaitForKey, which matches presses against a table and
 * returns an outcome, and the menu and result helpers only build tables for it. Esc leaves a
 * number entry by exception, so callers between the prompt and the topic's handler are unwound.
 */
#include "toolkit/asking.h"

#include <string>
#include <vector>

#include "numbers/number_parse.h"

namespace vlx {

namespace {

// Typing stops short of this column: a character written into column 78 is
// taken back at once.
constexpr int kRefusedColumn = 79;

constexpr std::size_t kMaxPlainLine = 255;

// What a key types into an entry: its character, or for a key without one
// a 0 followed by its scan code.
std::string TypedText(Key key) {
  if (!key.IsScan()) return std::string(1, static_cast<char>(key.character));
  // The braced list keeps the leading zero as a real character, so F1 would give the two
  // characters 0 and 59.
  return std::string{'\0', static_cast<char>(key.scan)};
}

// Cursor one column left, a blank, one column left again, shown each time.
void EraseLeft(Console& console) {
  // From column 79 the cursor goes to 78, the blank moves it on to 79, and the second move brings
  // it back to 78.
  console.MoveCursor(console.CursorRow(), console.CursorColumn() - 1);
  console.SetCursorVisible(true);
  console.PutText(" ");
  console.MoveCursor(console.CursorRow(), console.CursorColumn() - 1);
  console.SetCursorVisible(true);
}

void DropLast(std::string& entry) {
  if (!entry.empty()) entry.pop_back();
}

// Records the cells the console draws while it lives, also when Esc throws.
class DrawnPlacesRecording {
 public:
  DrawnPlacesRecording(Console& console, DrawnPlaces& into) : console_(console) {
    console_.RecordDrawnPlaces(&into);
  }
  // Detaches the console before the caller's list can go away. It sets nullptr rather than an
  // earlier list, so recordings must not be nested.
  ~DrawnPlacesRecording() { console_.RecordDrawnPlaces(nullptr); }
  // A copy's destructor would end the recording while the first object still relies on it.
  DrawnPlacesRecording(const DrawnPlacesRecording&) = delete;
  DrawnPlacesRecording& operator=(const DrawnPlacesRecording&) = delete;

 private:
  Console& console_;
};

// R again, M and Esc the two menus.
Destination ResultKeys(Session& s, Destination again, Destination m, Destination esc,
                       OtherKeys others) {
  return WaitForPlace(s, {{Key::Char('R'), again}, {Key::Char('M'), m}, {kEsc, esc}}, others);
}

// What a wait for one of table (and, if others take them, any key) accepts.
KeyWait WaitOf(std::span<const KeyOutcome> table, OtherKeys others) {
  KeyWait wait{others.kind == OtherKeys::Kind::Take ? KeyWait::Kind::AnyKey : KeyWait::Kind::Keys,
               {}};
  for (const KeyOutcome& entry : table) wait.keys.push_back({entry.key, entry.row, entry.column});
  return wait;
}

}  // namespace

std::string ReadPlainLine(Session& s, bool end_line_after) {
  Console& console = s.console;
  const bool was_visible = console.CursorVisible();
  console.SetCursorVisible(true);
  std::string line;
  for (;;) {
    const Key key = s.machine.WaitKey({KeyWait::Kind::Text, {}});
    if (key.Matches(kEnter)) break;
    if (key.Matches(kBackspace) || key.Matches(kLeft)) {
      if (!line.empty()) {
        line.pop_back();
        console.TakeBack();
      }
    } else if (key.Matches(kEsc)) {
      // One TakeBack per stored character keeps the screen and the line in step until both are
      // empty.
      for (; !line.empty(); line.pop_back()) console.TakeBack();
    } else if (line.size() < kMaxPlainLine) {
      const char typed = static_cast<char>(key.character);
      line += typed;
      console.PutText(std::string_view(&typed, 1));
    }
  }
  if (end_line_after) console.EndLine();
  console.SetCursorVisible(was_visible);
  return line;
}

std::string LineEditor(Session& s) {
  DrawnPlaces ignored;
  return LineEditor(s, ignored);
}

std::string LineEditor(Session& s, DrawnPlaces& taken) {
  Console& console = s.console;
  const DrawnPlacesRecording recording(console, taken);
  const int start_column = console.CursorColumn();
  std::string entry;
  console.MoveCursor(console.CursorRow(), start_column);  // a pending wrap is dropped
  console.SetCursorVisible(true);
  for (;;) {
    // Tested before each wait, so a full entry is cut back before another key is read: a character
    // put in column 77 leaves the cursor at 78 and stays, the next one leaves it at 79 and goes.
    if (console.CursorColumn() >= kRefusedColumn) {
      // The character just written reached column 78: refuse it, and lose
      // the key that was already waiting, if any.
      s.machine.PollKey();
      s.machine.Beep();
      EraseLeft(console);
      DropLast(entry);
      continue;
    }
    const Key key = s.machine.WaitKey({KeyWait::Kind::Number, {}});
    if (key.Matches(kEsc)) throw LeaveTopic{s.ActiveMenuPlace()};
    if (key.Matches(kBackspace) || key.Matches(kLeft)) {
      // Stops erasing at the column where the entry began, so the prompt to its left stays intact.
      if (console.CursorColumn() > start_column) {
        EraseLeft(console);
        DropLast(entry);
      }
    } else if (key.Matches(kEnter)) {
      console.EndLine();
      break;
    } else if (!key.Matches(kUp) && !key.Matches(kRight) && !key.Matches(kDown)) {
      const std::string typed = TypedText(key);
      console.PutText(typed);
      entry += typed;
    }
  }
  console.SetCursorVisible(false);
  return entry;
}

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
  // Fixes the row once. Each entry ends by moving the cursor down, so a row left at 0 would make
  // the repeated prompt drift.
  if (place.row == 0) place.row = s.console.CursorRow();
  for (;;) {
    // A fresh list for each try, so only the cells of the latest entry are blanked.
    DrawnPlaces taken;
    const double value = AskNumber(s, place, taken);
    if (accept(value)) return value;
    s.machine.Beep();
    if (reask.kind == Reask::Kind::NextRow) {
      place.row = s.console.CursorRow();
      continue;
    }
    if (reask.kind == Reask::Kind::Blank) {
      // With blank_row 0 the prompt's own column is used too, and blank_column is ignored.
      s.PrintAt(reask.blank_row == 0 ? place.row : reask.blank_row,
                reask.blank_row == 0 ? place.column : reask.blank_column,
                std::string(reask.blank_width, ' '));
    }
    // Whatever the pattern blanks, no character of the refused entry may
    // stay for the new one to be typed over.
    s.console.BlankPlaces(taken);
  }
}

double AskNumberAfterTab(Session& s, int column, std::string_view text) {
  s.console.TabTo(column);
  s.console.PutText(text);
  return ParseNumber(LineEditor(s));
}

Outcome WaitForKey(Session& s, std::span<const KeyOutcome> table, OtherKeys others) {
  const KeyWait wait = WaitOf(table, others);
  for (;;) {
    const Key key = s.machine.WaitKey(wait);
    // The table is searched before others is considered, so a listed key keeps its own outcome
    // even when any key ends the wait. The first matching entry wins.
    for (const KeyOutcome& entry : table) {
      if (!key.Matches(entry.key)) continue;
      if (entry.clears_screen) s.console.ClearScreen();
      return entry.outcome;
    }
    if (others.kind == OtherKeys::Kind::Take) return others.taken;
    if (others.kind == OtherKeys::Kind::Beep) s.machine.Beep();
  }
}

Outcome WaitForKey(Session& s, std::initializer_list<KeyOutcome> table, OtherKeys others) {
  // The span only borrows the list's array, which lasts for the whole call.
  return WaitForKey(s, std::span(table.begin(), table.size()), others);
}

Destination WaitForPlace(Session& s, std::span<const KeyOutcome> table, OtherKeys others) {
  // Each outcome that can be returned, others.taken included, must hold a Destination; an int
  // makes std::get throw std::bad_variant_access.
  return std::get<Destination>(WaitForKey(s, table, others));
}

Destination WaitForPlace(Session& s, std::initializer_list<KeyOutcome> table, OtherKeys others) {
  return WaitForPlace(s, std::span(table.begin(), table.size()), others);
}

// The 0 is only a filler outcome that is dropped here.
void WaitForAnyKey(Session& s) { WaitForKey(s, {}, AnyOtherKey(0)); }

Destination ElectronicsResultKeys(Session& s, Destination again, OtherKeys others) {
  return ResultKeys(s, again, Destination::ElectronicsMenu, Destination::ElectricalMenu, others);
}

Destination ElectricalResultKeys(Session& s, Destination again, OtherKeys others) {
  return ResultKeys(s, again, Destination::ElectricalMenu, Destination::ElectronicsMenu, others);
}

Destination RecalculateOrMenu(Session& s, Destination again, std::string_view prompt) {
  s.PrintAt(25, 20, prompt);
  // Repaints single letters of the prompt already printed: its R is 7 characters in, at 20 + 7 =
  // 27, and its M 30 in, at 50. Another prompt text must keep both letters at these offsets.
  s.PrintAt(25, 27, "R", Slot::AccentFg, Slot::AccentBg);
  s.PrintAt(25, 50, "M", Slot::AccentFg, Slot::AccentBg);
  return WaitForPlace(s, {{Key::Char('R'), again}}, AnyOtherKey(Destination::ElectronicsMenu));
}

Outcome ChooseNumbered(Session& s, int count, ChoiceExits exits, OtherKeys others) {
  std::vector<KeyOutcome> table = {{Key::Char('M'), exits.m},
                                   {kEsc, exits.esc, exits.esc_clears_screen}};
  // Works for a count up to 9, as '0' + 10 is no longer a digit. Pressing 3 gives the int 3, while
  // M and Esc give a Destination, so the caller must check which one the Outcome holds.
  for (int digit = 1; digit <= count; ++digit) {
    table.push_back({Key::Char(static_cast<char>('0' + digit)), digit});
  }
  return WaitForKey(s, table, others);
}

}  // namespace vlx
