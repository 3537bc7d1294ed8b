// VOLTARIX: calculations, tables and drawings for electronics and electrical work.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/completion.h"
#include "app/help_text.h"
#include "app/run_headless.h"
#include "app/run_terminal.h"
#include "app/version_text.h"
#include "app/write_failure_signals.h"
#include "commands/calc_command.h"
#include "commands/draw_command.h"
#include "commands/table_command.h"
#include "toolkit/printable_text.h"

namespace {

// Status 2 for anything the program could not do, as for a bad option.
constexpr int kFailure = 2;

int UsageError(const std::string& problem) {
  std::cerr << "voltarix: " << problem << "\nTry 'voltarix --help' for more information.\n";
  return kFailure;
}

// Prints text on standard output; a write error (a full disk, a closed
// pipe) is one line on standard error and status 2, never a silent 0.
int PrintText(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) {
    return 0;
  }
  std::cerr << "voltarix: cannot write to standard output: " << std::strerror(errno) << '\n';
  return kFailure;
}

// The one-shot shell commands, chosen by the first argument.
struct Subcommand {
  std::string_view name;
  vlx::CommandResult (*run)(const std::vector<std::string>& args);
  const char* help;
};

constexpr Subcommand kSubcommands[] = {
    {"calc", vlx::RunCalcCommand, vlx::kCalcHelpText},
    {"table", vlx::RunTableCommand, vlx::kTableHelpText},
    {"draw", vlx::RunDrawCommand, vlx::kDrawHelpText},
};

// Runs a subcommand: its help when asked for, its output with any warnings
// after it, else its one error line, with the way to its help after a usage
// error.
int RunSubcommand(const Subcommand& subcommand, const std::vector<std::string>& args) {
  const vlx::CommandResult result = subcommand.run(args);
  if (result.help) return PrintText(subcommand.help);
  if (result.status == vlx::kCommandFailure) {
    // A batch has written each line's error already.
    if (!result.error.empty()) {
      std::cerr << "voltarix: " << vlx::PrintableText(result.error) << '\n';
    }
    if (result.usage) {
      std::cerr << "Try 'voltarix " << subcommand.name << " --help' for more information.\n";
    }
    return result.status;
  }
  const int printed = PrintText(result.out);
  for (const std::string& warning : result.warnings) {
    std::cerr << "voltarix: " << vlx::PrintableText(warning) << '\n';
  }
  return printed != 0 ? printed : result.status;
}

}  // namespace

int main(int argc, char** argv) {
  vlx::IgnoreWriteFailureSignals();
  if (argc > 1 && std::string_view(argv[1]) == vlx::kCompleteCommand) {
    std::string lines;
    for (const std::string& candidate : vlx::CompletionCandidates({argv + 2, argv + argc})) {
      lines += candidate + '\n';
    }
    return PrintText(lines);
  }
  if (argc > 1) {
    for (const Subcommand& subcommand : kSubcommands) {
      if (subcommand.name == argv[1]) return RunSubcommand(subcommand, {argv + 2, argv + argc});
    }
  }
  const vlx::CommandLineResult parsed = vlx::ParseCommandLine({argv + 1, argv + argc});
  if (!parsed.error.empty()) return UsageError(parsed.error);
  const vlx::CommandLine& options = parsed.options;
  if (options.help) return PrintText(vlx::kHelpText);
  if (options.version) return PrintText(vlx::VersionText());
  return options.headless ? vlx::RunHeadless(options) : vlx::RunInTerminal(options);
}
