// Assembling the terminal front end.
#include "platform/terminal/terminal_front_end.h"

#include "platform/terminal/graphics_detection.h"
#include "platform/terminal/pixel_presenter.h"

namespace vlx {
namespace {

// The presenter for the chosen (or detected) way of showing graphics;
// keys typed while the terminal was asked go to typed.
std::unique_ptr<GraphicsPresenter> ChoosePresenter(TerminalGraphics choice, int fd,
                                                   std::string& typed) {
  std::optional<std::pair<int, int>> cell_size;
  if (choice == TerminalGraphics::kAuto) {
    GraphicsSupport support = DetectGraphics(fd);
    cell_size = support.cell_size;
    typed = std::move(support.typed);
    choice = support.kitty   ? TerminalGraphics::kKitty
             : support.sixel ? TerminalGraphics::kSixel
                             : TerminalGraphics::kText;
  }
  switch (choice) {
    case TerminalGraphics::kKitty:
      return std::make_unique<PixelPresenter>(fd, std::make_unique<KittyProtocol>(), cell_size);
    case TerminalGraphics::kSixel:
      return std::make_unique<PixelPresenter>(fd, std::make_unique<SixelProtocol>(), cell_size);
    default:
      return std::make_unique<TextGraphicsPresenter>();
  }
}

}  // namespace

TerminalFrontEnd::TerminalFrontEnd(std::unique_ptr<TerminalSession> session,
                                   std::unique_ptr<GraphicsPresenter> graphics)
    : session_(std::move(session)),
      display_(*session_, std::move(graphics)),
      events_(*session_, display_),
      keyboard_(events_),
      clock_(events_) {}

std::unique_ptr<TerminalFrontEnd> OpenTerminal(const TerminalOptions& options, std::string& error) {
  auto session = TerminalSession::Open(error);
  if (!session) return nullptr;
  return OpenTerminalOn(std::move(session), options);
}

std::unique_ptr<TerminalFrontEnd> OpenTerminalOn(std::unique_ptr<TerminalSession> session,
                                                 const TerminalOptions& options) {
  std::string typed;
  auto presenter = ChoosePresenter(options.graphics, session->input_fd(), typed);
  auto front_end = std::make_unique<TerminalFrontEnd>(std::move(session), std::move(presenter));
  front_end->QueueTyped(typed);
  return front_end;
}

}  // namespace vlx
