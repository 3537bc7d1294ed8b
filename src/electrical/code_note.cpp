/*
 * Prints the code edition note that several electrical reference screens share.
 */
#include "electrical/code_note.h"

namespace vlx {

void ShowCodeNote(Session& s) {
  s.PrintAt(23, 16, " Ratings conform to National Electric Code 1971 ", Slot::AccentFg,
            Slot::AccentBg);
}

}  // namespace vlx
