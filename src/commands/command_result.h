// What a one-shot shell command gives back: the text for standard output
// (written only on success), the one line for standard error, the status;
// or that the command's help was asked for.
#pragma once

#include <string>

namespace vlx {

// Status 2 for anything a command could not do, as for a bad option.
inline constexpr int kCommandFailure = 2;

struct CommandResult {
  int status = 0;
  std::string out;
  std::string error;  // without the "voltarix: " lead and the line end
  bool usage = false;  // the error is in how the command was called
  bool help = false;   // --help: the caller prints the command's help

  static CommandResult Failure(std::string message) {
    return {kCommandFailure, {}, std::move(message)};
  }
  static CommandResult UsageError(std::string message) {
    return {kCommandFailure, {}, std::move(message), true};
  }
  static CommandResult Help() { return {0, {}, {}, false, true}; }
};

}  // namespace vlx
