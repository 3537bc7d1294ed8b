// Settling how graphics are shown from the terminal's answers.
#include "platform/terminal/output/graphics_detection.h"

#include <sys/ioctl.h>

#include "platform/terminal/output/pixel_presenter.h"

namespace vlx {
namespace {

constexpr std::pair<int, int> kUsualCell{8, 16};

}  // namespace

std::unique_ptr<GraphicsPresenter> MakeGraphicsPresenter(
    TerminalGraphics choice, int fd, std::optional<std::pair<int, int>> cell_size) {
  switch (choice) {
    case TerminalGraphics::kKitty:
      return std::make_unique<PixelPresenter>(fd, std::make_unique<KittyProtocol>(), cell_size);
    case TerminalGraphics::kSixel:
      return std::make_unique<PixelPresenter>(fd, std::make_unique<SixelProtocol>(), cell_size);
    // kText lands here, and so would kAuto; text needs neither the descriptor nor a cell size.
    default:
      return std::make_unique<TextGraphicsPresenter>();
  }
}

void DetectedGraphicsPresenter::Paint(const Frame& frame, CellPainter& painter) {
  // The choice is made once, on the first frame; answers that come in after that no longer change
  // it.
  if (!chosen_) {
    input_.AwaitAnswers();
    const TerminalReplies& replies = input_.replies();
    // Kitty wins when the terminal answers for both; with neither, the surface is shown as text.
    const TerminalGraphics choice = replies.kitty()   ? TerminalGraphics::kKitty
                                    : replies.sixel() ? TerminalGraphics::kSixel
                                                      : TerminalGraphics::kText;
    chosen_ = MakeGraphicsPresenter(choice, fd_, replies.cell_size());
  }
  chosen_->Paint(frame, painter);
}

void DetectedGraphicsPresenter::AfterRefresh(bool full) {
  // Until the first Paint there is no presenter, and so nothing on the terminal to refresh or
  // hide.
  if (chosen_) chosen_->AfterRefresh(full);
}

void DetectedGraphicsPresenter::Hide() {
  if (chosen_) chosen_->Hide();
}

std::pair<int, int> CellPixels(int fd, const std::optional<std::pair<int, int>>& detected) {
  winsize size{};
  // Some terminals report zero pixels, and zero columns or rows would divide by zero. 1280 x 800
  // pixels over 80 x 25 cells gives 16 x 32; any remainder is dropped.
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_xpixel > 0 && size.ws_ypixel > 0 &&
      size.ws_col > 0 && size.ws_row > 0) {
    return {size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
  }
  return detected.value_or(kUsualCell);
}

}  // namespace vlx
