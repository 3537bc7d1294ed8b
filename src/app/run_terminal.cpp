// `voltarix` in the user's terminal: the real program on the terminal
// front end, which gives the terminal back when the program ends.
#include "app/run_terminal.h"

#include <iostream>
#include <string>

#include "app/topics.h"
#include "places/program.h"
#include "platform/terminal/terminal_front_end.h"
#include "toolkit/color_file_location.h"
#include "toolkit/printable_text.h"

namespace vlx {
int RunInTerminal(const CommandLine& options) {
  std::string error;
  auto terminal = OpenTerminal({options.graphics}, error);
  if (!terminal) {
    // The reason may name the terminal type, which comes from outside.
    std::cerr << "voltarix: " << PrintableText(error) << '\n';
    return 2;
  }
  Platform platform = terminal->platform();
  SessionOptions session_options;
  session_options.show_intro = !options.skip_intro;
  session_options.color_file = TerminalColorFile();
  Session session(platform, AllTopics(), std::move(session_options));
  RunProgram(session);
  return 0;
}

}  // namespace vlx
