// How a graphics frame reaches the terminal. The text presenter paints
// the surface as characters and braille into curses' screen; a pixel
// presenter (kitty graphics, sixel) would paint blanks there and, once
// curses has sent its cells, write the picture straight to the terminal.
#pragma once

#include "console/frame.h"
#include "platform/terminal/output/cell_painter.h"

namespace vlx {

class GraphicsPresenter {
 public:
  virtual ~GraphicsPresenter() = default;
  // Puts the frame's cells into curses' screen.
  virtual void Paint(const Frame& frame, CellPainter& painter) = 0;
  // Runs after curses has sent its cells; full after the terminal was
  // cleared (resize, continue), when any picture must be sent again.
  virtual void AfterRefresh(bool full) = 0;
  // Takes away what AfterRefresh left before text frames return.
  virtual void Hide() = 0;
};

// The surface as text: intact glyphs as characters, the rest as braille,
// white on black.
class TextGraphicsPresenter : public GraphicsPresenter {
 public:
  void Paint(const Frame& frame, CellPainter& painter) override;
  void AfterRefresh(bool) override {}
  void Hide() override {}
};

}  // namespace vlx
