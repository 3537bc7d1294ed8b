// Shows frames on the terminal through curses: the 80 x 25 screen at the
// top left (anything beyond it stays blank), code page 437 as Unicode,
// PC colours, the cursor. A terminal smaller than 80 x 25 shows a request
// to enlarge it; the last frame returns as soon as it fits. Graphics
// frames go through a GraphicsPresenter.
#pragma once

#include <memory>

#include "platform/terminal/cell_painter.h"
#include "platform/terminal/graphics_presenter.h"
#include "platform/terminal/terminal_session.h"
#include "shell/platform.h"

namespace vlx {

inline constexpr const char kEnlargeRequest[] = "Please enlarge the terminal to at least 80 x 25";

class TerminalDisplay : public Display {
 public:
  TerminalDisplay(TerminalSession& session, std::unique_ptr<GraphicsPresenter> graphics);
  void Present(const Frame& frame) override;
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
  bool showing_request_ = false;
  bool graphics_shown_ = false;
  int cursor_visibility_ = -1;  // as last given to curs_set; -1 unknown
};

}  // namespace vlx
