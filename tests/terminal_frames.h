// Frames for the terminal front end's pseudo-terminal tests.
#pragma once

#include <string_view>

#include "console/frame.h"
#include "platform/terminal/terminal_front_end.h"

namespace vlx {

// A frame with text at the top left, grey on black, the cursor hidden.
inline Frame TextFrame(std::string_view text) {
  Frame frame;
  for (std::size_t i = 0; i < text.size() && i < kColumns; ++i) {
    frame.cells[0][i].code = static_cast<std::uint8_t>(text[i]);
  }
  frame.cursor.visible = false;
  return frame;
}

// Presents frame and shows it at once, as the front end does when the
// program is about to wait.
inline void ShowNow(TerminalFrontEnd& front_end, const Frame& frame) {
  front_end.display().Present(frame);
  front_end.display().ShowPending();
}

}  // namespace vlx
