// The text presenter of graphics frames.
#include "platform/terminal/output/graphics_presenter.h"

#include "platform/terminal/output/surface_text_view.h"

namespace vlx {
namespace {

constexpr int kGraphicsForeground = 15;  // white
constexpr int kGraphicsBackground = 0;   // black

}  // namespace

void TextGraphicsPresenter::Paint(const Frame& frame, CellPainter& painter) {
  const TextView view = SurfaceTextView(frame);
  for (int row = 0; row < kRows; ++row) {
    painter.PaintRow(row, view[row], kGraphicsForeground, kGraphicsBackground);
  }
}

}  // namespace vlx
