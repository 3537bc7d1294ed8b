// Choosing how graphics frames are shown. With the automatic choice the
// graphics questions go out at start-up with the others and the answers
// are taken in as they arrive; the choice is settled when the first
// graphics frame is shown, waiting then only if the answers are still
// out (up to a second after they were asked). The text screens before it
// never wait for the terminal.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/terminal/input/terminal_input.h"
#include "platform/terminal/output/graphics_presenter.h"

namespace vlx {

// How graphics frames are shown: asked of the terminal, or as chosen.
enum class TerminalGraphics { kAuto, kKitty, kSixel, kText };

// The presenter for a settled choice (not kAuto) on terminal fd.
std::unique_ptr<GraphicsPresenter> MakeGraphicsPresenter(
    TerminalGraphics choice, int fd, std::optional<std::pair<int, int>> cell_size);

// Shows graphics the way the terminal's answers, read by input, say.
class DetectedGraphicsPresenter : public GraphicsPresenter {
 public:
  DetectedGraphicsPresenter(TerminalInput& input, int fd) : input_(input), fd_(fd) {}
  void Paint(const Frame& frame, CellPainter& painter) override;
  void AfterRefresh(bool full) override;
  void Hide() override;

 private:
  TerminalInput& input_;
  int fd_;
  std::unique_ptr<GraphicsPresenter> chosen_;
};

// The size in pixels of one cell: from the terminal's window size when it
// reports pixels, else the detected size, else 8 x 16.
std::pair<int, int> CellPixels(int fd, const std::optional<std::pair<int, int>>& detected);

}  // namespace vlx
