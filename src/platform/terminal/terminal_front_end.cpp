// Assembling the terminal front end.
#include "platform/terminal/terminal_front_end.h"

#include "platform/terminal/session/terminal_environment.h"

namespace vlx {

// Members are built in their declared order, so the session exists before the display and events
// that refer to it. They are destroyed in reverse, so the session goes last and restores the
// terminal after its users are gone.
TerminalFrontEnd::TerminalFrontEnd(std::unique_ptr<TerminalSession> session,
                                   std::unique_ptr<GraphicsPresenter> graphics)
    : session_(std::move(session)),
      display_(*session_, std::move(graphics)),
      events_(*session_, display_),
      keyboard_(events_),
      speaker_(display_),
      clock_(events_) {}

std::unique_ptr<TerminalFrontEnd> OpenTerminal(const TerminalOptions& options, std::string& error) {
  auto session = TerminalSession::Open(error);
  if (!session) return nullptr;
  return OpenTerminalOn(std::move(session), options);
}

std::unique_ptr<TerminalFrontEnd> OpenTerminalOn(std::unique_ptr<TerminalSession> session,
                                                 const TerminalOptions& options) {
  TerminalGraphics choice = options.graphics;
  // Settled before detect is computed: kAuto inside a multiplexer becomes kText, so Ask(false)
  // goes out and no detecting presenter is made. An explicit choice passes through unchanged.
  if (choice == TerminalGraphics::kAuto && InsideMultiplexer()) choice = TerminalGraphics::kText;
  const bool detect = choice == TerminalGraphics::kAuto;
  session->input().Ask(detect);
  const int fd = session->input_fd();
  std::unique_ptr<GraphicsPresenter> presenter =
      detect ? std::make_unique<DetectedGraphicsPresenter>(session->input(), fd)
             : MakeGraphicsPresenter(choice, fd, std::nullopt);
  // Moving the pointer leaves the session object where it is, so the input reference given to the
  // presenter stays good.
  return std::make_unique<TerminalFrontEnd>(std::move(session), std::move(presenter));
}

}  // namespace vlx
