// What a one-shot shell command gives back: the text for standard output
// (written only on success), the one line for standard error, the status.
#pragma once

#include <string>

namespace vlx {

// Status 2 for anything a command could not do, as for a bad option.
inline constexpr int kCommandFailure = 2;

struct CommandResult {
  int status = 0;
  std::string out;
  std::string error;  // without the "voltarix: " lead and the line end

  static CommandResult Failure(std::string message) {
    return {kCommandFailure, {}, std::move(message)};
  }
};

}  // namespace vlx
