// Shows frames on the terminal through curses: the 80 x 25 screen at the
// top left (anything beyond it stays blank), code page 437 as Unicode,
// PC colours, the cursor. A terminal smaller than 80 x 25 shows a request
// to enlarge it; the last frame returns as soon as it fits. Graphics
// frames go through a GraphicsPresenter.
//
// A presented frame is only kept: it reaches the terminal when the front
// end is about to wait (ShowPending), so keys typed ahead are worked
// through without drawing the frames between them, and a slow link gets
// one frame for many queued keys. Beeps wait for the same moment and ring
// the bell once, however many came.
#pragma once

#include <memory>

#include "platform/terminal/output/cell_painter.h"
#include "platform/terminal/output/graphics_presenter.h"
#include "platform/terminal/session/terminal_session.h"
#include "toolkit/platform.h"

namespace vlx {

inline constexpr const char kEnlargeRequest[] = "Please enlarge the terminal to at least 80 x 25";

class TerminalDisplay : public Display {
 public:
  TerminalDisplay(TerminalSession& session, std::unique_ptr<GraphicsPresenter> graphics);
  // Keeps the frame for ShowPending.
  void Present(const Frame& frame) override;
  // Asks for the bell with the next frame shown.
  void RingBell() { bell_pending_ = true; }
  // Shows the frame last presented, if it is not shown yet, and rings the
  // bell once if beeps came since the last frame.
  void ShowPending();
  // Clears the terminal and shows the last frame again in full.
  void Repaint();

 private:
  void Show(bool full);
  void ShowEnlargeRequest();
  void PaintText();
  void ShowCursor(bool visible);
  void Refresh();

  TerminalSession& session_;
  std::unique_ptr<GraphicsPresenter> graphics_;
  CellPainter painter_;
  Frame last_{};
  PixelPlane last_pixels_;  // the frame's surface, kept for repaints
  bool have_frame_ = false;
  bool frame_pending_ = false;
  bool bell_pending_ = false;
  bool showing_request_ = false;
  bool graphics_shown_ = false;
  bool can_hide_cursor_;  // the terminal has a capability to hide it
  int cursor_visibility_ = -1;  // as last given to curs_set; -1 unknown
};

}  // namespace vlx
