#include "shell/line_editor.h"

#include "shell/topic_key_loop.h"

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

}  // namespace vlx
