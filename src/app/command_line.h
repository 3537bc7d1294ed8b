// The program's options, parsed from argv.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vlx {

enum class GraphicsChoice { Auto, Kitty, Sixel, Text };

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
  GraphicsChoice graphics = GraphicsChoice::Auto;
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
