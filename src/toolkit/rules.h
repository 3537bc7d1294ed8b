// The separator strings shared by all screens.
#pragma once

#include <string>

namespace vlx {

struct Rules {
  std::string equals = std::string(80, '=');
  std::string dash = std::string(80, '-');
  std::string double_line = std::string(80, '\xCD');
  std::string single_line = std::string(80, '\xC4');

  // The zener topic shortens three rules to 79 characters for the rest of the run.
  void Shorten() {
    equals.resize(79);
    dash.resize(79);
    double_line.resize(79);
  }
};

}  // namespace vlx
