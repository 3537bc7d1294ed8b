// Assembling the terminal front end.
#include "platform/terminal/terminal_front_end.h"

namespace vlx {

TerminalFrontEnd::TerminalFrontEnd(std::unique_ptr<TerminalSession> session)
    : session_(std::move(session)),
      display_(*session_, std::make_unique<TextGraphicsPresenter>()),
      events_(*session_, display_),
      keyboard_(events_),
      clock_(events_) {}

std::unique_ptr<TerminalFrontEnd> OpenTerminal(std::string& error) {
  auto session = TerminalSession::Open(error);
  if (!session) return nullptr;
  return std::make_unique<TerminalFrontEnd>(std::move(session));
}

}  // namespace vlx
