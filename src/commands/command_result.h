// What a one-shot shell command gives back: the text for standard output
// (written unless the command failed), the one line for standard error, the
// status, and the warnings that go with an answer that is no buildable design;
// or that the command's help was asked for.
#pragma once

#include <string>
#include <vector>

namespace vlx {

// Status 1 for an answer whose designed parts no part can be; 2 for
// anything a command could not do, as for a bad option.
inline constexpr int kCommandUnbuildable = 1;
inline constexpr int kCommandFailure = 2;

struct CommandResult {
  int status = 0;
  std::string out;
  std::string error;  // without the "voltarix: " lead and the line end
  std::vector<std::string> warnings = {};  // lines for standard error after out, likewise
  bool usage = false;  // the error is in how the command was called
  bool help = false;   // --help: the caller prints the command's help

  static CommandResult Failure(std::string message) {
    return {kCommandFailure, {}, std::move(message)};
  }
  static CommandResult UsageError(std::string message) {
    return {kCommandFailure, {}, std::move(message), {}, true};
  }
  static CommandResult Help() { return {0, {}, {}, {}, false, true}; }
};

}  // namespace vlx
