// The program's options, parsed from argv.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/terminal/terminal_front_end.h"

namespace vlx {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool skip_intro = false;
  bool headless = false;
  std::optional<std::string> keys;
  std::optional<std::string> keys_file;
  std::optional<double> at;
  bool json_dump = false;
  std::optional<std::string> png;
  TerminalGraphics graphics = TerminalGraphics::kAuto;
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the arguments were understood
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

inline constexpr const char* kUsage =
    "Usage: voltarix [--skip-intro] [--graphics=auto|kitty|sixel|text]\n"
    "       voltarix --headless [--keys KEYS | --keys-file FILE] [--at SECONDS]\n"
    "                [--dump text|json] [--png FILE] [--skip-intro]\n"
    "       voltarix --help | --version\n";

}  // namespace vlx
