#include "toolkit/asking.h"

#include <string>

#include "numbers/number_parse.h"

namespace vlx {

namespace {

// Typing stops short of this column: a character written into column 78 is
// taken back at once.
constexpr int kRefusedColumn = 79;

constexpr unsigned char kUpScan = 72;
constexpr unsigned char kLeftScan = 75;
constexpr unsigned char kRightScan = 77;
constexpr unsigned char kDownScan = 80;

bool IsScan(const std::string& key, unsigned char scan) {
  return key.size() == 2 && key[0] == '\0' && static_cast<unsigned char>(key[1]) == scan;
}

// Cursor one column left, a blank, one column left again, shown each time.
void EraseLeft(Console& console) {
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
  ~DrawnPlacesRecording() { console_.RecordDrawnPlaces(nullptr); }
  DrawnPlacesRecording(const DrawnPlacesRecording&) = delete;
  DrawnPlacesRecording& operator=(const DrawnPlacesRecording&) = delete;

 private:
  Console& console_;
};

}  // namespace

std::string LineEditor(Session& s) {
  DrawnPlaces ignored;
  return LineEditor(s, ignored);
}

std::string LineEditor(Session& s, DrawnPlaces& taken) {
  Console& console = s.console;
  const DrawnPlacesRecording recording(console, taken);
  int row = console.CursorRow();
  int column = console.CursorColumn();
  const int start_column = column;
  s.key_choice.clear();
  std::string entry;
  console.MoveCursor(row, column);
  console.SetCursorVisible(true);
  while (s.key_choice != std::string(1, kEnterKey)) {
    if (console.CursorColumn() >= kRefusedColumn) {
      // The character just written reached column 78: refuse it, and lose
      // the key that was already waiting, if any.
      console.PollKey();
      s.key_choice.clear();
      console.Beep();
      EraseLeft(console);
      DropLast(entry);
    } else {
      // Waiting here is the same as polling until a key comes: an empty
      // poll changes nothing.
      s.key_choice = console.NextKey();
      if (s.key_choice == std::string(1, kEscKey)) {
        s.key_choice.clear();
        throw LeaveTopic{s.ActiveMenuPlace()};
      }
      if (s.key_choice == "\b" || IsScan(s.key_choice, kLeftScan)) {
        if (console.CursorColumn() > start_column) {
          EraseLeft(console);
          DropLast(entry);
        }
      } else if (!IsScan(s.key_choice, kUpScan) && !IsScan(s.key_choice, kRightScan) &&
                 !IsScan(s.key_choice, kDownScan)) {
        console.PutText(s.key_choice);
        entry += s.key_choice;
      }
    }
    row = console.CursorRow();
    column = console.CursorColumn();
  }
  entry.pop_back();  // the Enter character
  console.MoveCursor(row, column);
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
  if (place.row == 0) place.row = s.console.CursorRow();
  for (;;) {
    DrawnPlaces taken;
    const double value = AskNumber(s, place, taken);
    if (accept(value)) return value;
    s.console.Beep();
    if (reask.kind == Reask::Kind::NextRow) {
      place.row = s.console.CursorRow();
      continue;
    }
    if (reask.kind == Reask::Kind::Blank) {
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

Destination TopicKeyLoop(Session& s, std::initializer_list<KeyAction> actions, OtherKeys others) {
  for (;;) {
    s.key_choice = s.console.NextKey();
    if (s.key_choice.size() == 1) {
      const char key = UpperCase(s.key_choice)[0];
      for (const KeyAction& action : actions) {
        if (UpperCase(std::string(1, action.key))[0] == key) return action.next;
      }
    }
    if (others == OtherKeys::Beep) s.console.Beep();
  }
}

Destination ElectronicsResultLoop(Session& s, Destination again, OtherKeys others) {
  return TopicKeyLoop(s,
                      {{'R', again},
                       {'M', Destination::ElectronicsMenu},
                       {kEscKey, Destination::ElectricalMenu}},
                      others);
}

Destination ElectricalResultLoop(Session& s, Destination again, OtherKeys others) {
  return TopicKeyLoop(s,
                      {{'R', again},
                       {'M', Destination::ElectricalMenu},
                       {kEscKey, Destination::ElectronicsMenu}},
                      others);
}

char WaitForChoice(Session& s, std::string_view keys, OtherKeys others) {
  for (;;) {
    s.key_choice = s.console.NextKey();
    if (s.key_choice.size() == 1) {
      const char key = UpperCase(s.key_choice)[0];
      if (UpperCase(keys).find(key) != std::string::npos) return key;
    }
    if (others == OtherKeys::Beep) s.console.Beep();
  }
}

Destination RecalculateOrMenu(Session& s, Destination again) {
  s.PrintAt(25, 20, "Press [R] to re-calculate or [M] for menu");
  s.PrintAt(25, 27, "R", Slot::AccentFg, Slot::AccentBg);
  s.PrintAt(25, 50, "M", Slot::AccentFg, Slot::AccentBg);
  s.key_choice = UpperCase(s.console.NextKey());
  return s.key_choice == "R" ? again : Destination::ElectronicsMenu;
}

NumberedChoice ReadNumberedChoice(Session& s, int count) {
  for (;;) {
    s.key_choice = s.console.NextKey();
    if (s.key_choice.size() != 1) continue;
    const char key = UpperCase(s.key_choice)[0];
    if (key == 'M') return {0, Destination::ElectronicsMenu};
    if (key == kEscKey) {
      s.console.ClearScreen();
      return {0, Destination::ElectricalMenu};
    }
    if (key >= '1' && key < '1' + count) return {key - '0', std::nullopt};
  }
}

}  // namespace vlx
