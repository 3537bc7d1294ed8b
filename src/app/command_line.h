// The program's options, parsed from argv the GNU way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/terminal_front_end.h"

namespace vlx {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool skip_intro = false;
  bool headless = false;
  std::optional<std::string> keys = std::nullopt;
  std::optional<std::string> keys_file = std::nullopt;
  std::optional<double> at = std::nullopt;
  bool json_dump = false;
  std::optional<std::string> png = std::nullopt;
  TerminalGraphics graphics = TerminalGraphics::kAuto;

  bool operator==(const CommandLine&) const = default;
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the arguments were understood
};

// Parses the arguments after the program name with getopt_long: long
// options may be abbreviated while unambiguous, a value follows "=" or
// comes as the next argument, and "--" ends the options. Parsing stops at
// the first argument that is not an option; the program takes none, so
// any such argument is an error.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

// Every long option, "--name", with "=" after one that takes a value.
std::vector<std::string> LongOptionWords();
// The values an option ("--graphics") takes from a fixed set; empty for
// one that takes any value (a file name, keys, seconds) or none.
std::vector<std::string_view> OptionChoices(std::string_view option);

}  // namespace vlx
