// What a one-shot command gives back: its exit status, what goes to
// standard output, and at most one line for standard error. The caller
// writes them, so a command can be run and checked in-process.
#pragma once

#include <string>

namespace vlx {

// Status 2 for anything the command could not do, as for a bad option.
inline constexpr int kCommandFailure = 2;

struct CommandOutcome {
  int status = 0;
  std::string output;
  std::string error;  // without "voltarix: " and without the newline
};

inline CommandOutcome Succeeded(std::string output) { return {0, std::move(output), {}}; }
inline CommandOutcome Failed(std::string error) { return {kCommandFailure, {}, std::move(error)}; }

}  // namespace vlx
