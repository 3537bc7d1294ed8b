// `voltarix` in the user's terminal: the real program on the terminal
// front end, which gives the terminal back when the program ends.
#include "app/run_terminal.h"

#include <iostream>
#include <string>

#include "app/topics.h"
#include "platform/terminal/terminal_front_end.h"
#include "shell/program.h"

namespace vlx {
namespace {

TerminalGraphics GraphicsFor(GraphicsChoice choice) {
  switch (choice) {
    case GraphicsChoice::Kitty: return TerminalGraphics::kKitty;
    case GraphicsChoice::Sixel: return TerminalGraphics::kSixel;
    case GraphicsChoice::Text: return TerminalGraphics::kText;
    case GraphicsChoice::Auto: break;
  }
  return TerminalGraphics::kAuto;
}

}  // namespace

int RunInTerminal(const CommandLine& options) {
  std::string error;
  auto terminal = OpenTerminal({GraphicsFor(options.graphics)}, error);
  if (!terminal) {
    std::cerr << "voltarix: " << error << '\n';
    return 2;
  }
  Platform platform = terminal->platform();
  SessionOptions session_options;
  session_options.show_intro = !options.skip_intro;
  Session session(platform, AllTopics(), std::move(session_options));
  RunProgram(session);
  return 0;
}

}  // namespace vlx
