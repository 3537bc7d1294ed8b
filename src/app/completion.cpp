#include "app/completion.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "app/command_line.h"
#include "commands/calc_command.h"
#include "commands/calculators.h"
#include "commands/combination_calculator.h"
#include "commands/diagram_catalog.h"
#include "commands/draw_command.h"
#include "commands/reference_tables.h"
#include "commands/table_command.h"

namespace vlx {
namespace {

using Words = std::vector<std::string>;

template <typename Entry>
void AddNames(std::span<const Entry> entries, Words& out) {
  for (const Entry& entry : entries) out.emplace_back(entry.name);
}

// "NAME=" for each parameter of the calculator; "NAME=CHOICE" for each
// named choice once the word is "NAME=".
void AddParameters(std::string_view calculator_name, std::string_view word, Words& out) {
  const Calculator* calculator = FindCalculator(calculator_name);
  const std::span<const Parameter> parameters =
      calculator != nullptr                           ? calculator->parameters
      : calculator_name == kCombinationCalculatorName ? ResistorCombinationParameters()
                                                      : std::span<const Parameter>();
  for (const Parameter& parameter : parameters) {
    const std::string assignment = std::string(parameter.name) + "=";
    out.push_back(assignment);
    if (!word.starts_with(assignment)) continue;
    for (const Choice& choice : parameter.choices) out.push_back(assignment + std::string(choice.name));
  }
}

// The first argument that is not an option: the calculator, table or diagram.
const std::string* NameAmong(std::span<const std::string> args) {
  const auto found = std::find_if(args.begin(), args.end(),
                                  [](const std::string& arg) { return !arg.starts_with("-"); });
  return found == args.end() ? nullptr : &*found;
}

// "--NAME", or "--NAME=" for an option that takes a value, for each
// option of a command's own table.
void AddOptions(std::span<const OptionEntry> options, Words& out) {
  for (const OptionEntry& option : options) {
    out.push_back("--" + std::string(option.name) + (option.takes_value ? "=" : ""));
  }
}

// Whether the word is one of the command's options that takes a value as
// the next argument (as --png FILE), so that the word under completion is
// that value, which no list holds.
bool TakesAValue(std::span<const OptionEntry> options, std::string_view word) {
  return std::any_of(options.begin(), options.end(), [word](const OptionEntry& option) {
    return option.takes_value && word == "--" + std::string(option.name);
  });
}

// Candidates after `voltarix calc|table|draw`; args are the words between
// the command and the word under completion.
Words CommandCandidates(std::string_view command, std::span<const std::string> args,
                        std::string_view word) {
  const std::span<const OptionEntry> options = command == "calc"    ? CalcOptions()
                                               : command == "table" ? TableOptions()
                                                                    : DrawOptions();
  const bool after_a_value_option = !args.empty() && TakesAValue(options, args.back());
  const bool in_a_value = word.starts_with("--") && word.find('=') != word.npos;
  if (after_a_value_option || in_a_value) return {};
  const std::string* name = NameAmong(args);
  Words out;
  if (name != nullptr) {
    AddParameters(*name, word, out);  // a table has none; a drawn calculator has its own
  } else if (command == "calc") {
    AddNames(std::span(AllCalculators()), out);
    out.emplace_back(kCombinationCalculatorName);
  } else if (command == "table") {
    AddNames(ReferenceTables(), out);
  } else {
    AddNames(Diagrams(), out);
  }
  AddOptions(options, out);
  return out;
}

// Candidates among the program's own options; previous is the word before.
Words OptionCandidates(std::string_view previous, std::string_view word) {
  Words out;
  // A value given as the next argument: a choice, or any text (a file).
  const Words options = LongOptionWords();
  const bool takes_value =
      std::find(options.begin(), options.end(), std::string(previous) + "=") != options.end();
  if (takes_value) {
    for (std::string_view choice : OptionChoices(previous)) out.emplace_back(choice);
    return out;
  }
  if (const std::size_t equals = word.find('='); word.starts_with("--") && equals != word.npos) {
    const std::string_view option = word.substr(0, equals + 1);
    for (std::string_view choice : OptionChoices(option.substr(0, equals))) {
      out.push_back(std::string(option) + std::string(choice));
    }
    return out;
  }
  return options;
}

}  // namespace

std::vector<std::string> CompletionCandidates(const std::vector<std::string>& words) {
  const std::string word = words.empty() ? "" : words.back();
  const std::span<const std::string> before =
      words.empty() ? std::span<const std::string>() : std::span(words).first(words.size() - 1);
  Words candidates;
  if (!before.empty() && (before[0] == "calc" || before[0] == "table" || before[0] == "draw")) {
    candidates = CommandCandidates(before[0], before.subspan(1), word);
  } else {
    candidates = OptionCandidates(before.empty() ? "" : before.back(), word);
    if (before.empty()) candidates.insert(candidates.begin(), {"calc", "table", "draw"});
  }
  std::erase_if(candidates, [&](const std::string& candidate) { return !candidate.starts_with(word); });
  return candidates;
}

}  // namespace vlx
