#include "commands/command_options.h"

#include <getopt.h>

#include <algorithm>

namespace vlx {
namespace {

// Long options answer with codes above any character, so that getopt's
// optopt tells a refused short option (its character) from a long one.
constexpr int kFirstLongCode = 256;

// getopt_long's own tables for the options, built once per reading.
struct GetoptTables {
  std::vector<option> longs;
  std::string shorts;
};

GetoptTables TablesFor(std::span<const OptionEntry> options) {
  // "-": every operand comes back in turn (code 1), whatever POSIXLY_CORRECT
  // says; ":": a missing value is told apart from an unknown option.
  GetoptTables tables{{}, "-:"};
  for (std::size_t i = 0; i < options.size(); ++i) {
    const OptionEntry& entry = options[i];
    const int has_arg = entry.takes_value ? required_argument : no_argument;
    tables.longs.push_back({entry.name, has_arg, nullptr, kFirstLongCode + static_cast<int>(i)});
    if (entry.letter == 0) continue;
    tables.shorts += entry.letter;
    if (entry.takes_value) tables.shorts += ':';
  }
  tables.longs.push_back({nullptr, 0, nullptr, 0});
  return tables;
}

const OptionEntry* EntryOf(std::span<const OptionEntry> options, int code) {
  if (code >= kFirstLongCode && code - kFirstLongCode < static_cast<int>(options.size())) {
    return &options[static_cast<std::size_t>(code - kFirstLongCode)];
  }
  if (code <= 0 || code >= kFirstLongCode) return nullptr;
  const auto has_letter = [code](const OptionEntry& entry) { return entry.letter == code; };
  const auto letter = std::find_if(options.begin(), options.end(), has_letter);
  return letter == options.end() ? nullptr : &*letter;
}

// The message for a long option getopt refused: unknown, or an abbreviation
// of more than one option.
std::string UnknownLongOption(std::span<const OptionEntry> options, std::string_view word) {
  const std::string_view spelled = word.substr(0, word.find('='));  // without any value
  const std::string_view name = spelled.substr(std::min<std::size_t>(2, spelled.size()));
  std::string matches;
  int count = 0;
  for (const OptionEntry& entry : options) {
    if (!std::string_view(entry.name).starts_with(name)) continue;
    matches += (count++ == 0 ? "--" : ", --") + std::string(entry.name);
  }
  if (!name.empty() && count > 1) {
    return "option '" + std::string(spelled) + "' is ambiguous (" + matches + ")";
  }
  return "unknown option '" + std::string(spelled) + "'";
}

// The message for what getopt_long returned as '?' or ':'; `word` is the
// argument it was looking at.
std::string RefusedOption(std::span<const OptionEntry> options, int result, std::string_view word) {
  const OptionEntry* entry = EntryOf(options, optopt);
  if (entry == nullptr && optopt > 0 && optopt < kFirstLongCode) {
    return "unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'";
  }
  if (entry == nullptr) return UnknownLongOption(options, word);
  const std::string shown = optopt < kFirstLongCode ? std::string("-") + entry->letter
                                                    : std::string("--") + entry->name;
  return "option " + shown + (result == ':' ? " needs a value" : " takes no value");
}

}  // namespace

GetoptArguments::GetoptArguments(const std::vector<std::string>& args) : words_{"voltarix"} {
  words_.insert(words_.end(), args.begin(), args.end());
  for (std::string& word : words_) pointers_.push_back(word.data());
  pointers_.push_back(nullptr);
}

int GivenOptions::Count(std::string_view name) const {
  const auto named = [name](const auto& option) { return option.first == name; };
  return static_cast<int>(std::count_if(given.begin(), given.end(), named));
}

std::optional<std::string> GivenOptions::Value(std::string_view name) const {
  for (auto option = given.rbegin(); option != given.rend(); ++option) {
    if (option->first == name) return option->second;
  }
  return std::nullopt;
}

std::variant<GivenOptions, std::string> ReadOptions(std::span<const OptionEntry> options,
                                                    const std::vector<std::string>& args) {
  GetoptArguments arguments(args);
  const int argc = arguments.argc();
  char** const argv = arguments.argv();
  const GetoptTables tables = TablesFor(options);

  GivenOptions read;
  optind = 0;  // glibc starts a whole new scan, forgetting the last one's state
  opterr = 0;  // the messages are ours
  int code;
  while ((code = getopt_long(argc, argv, tables.shorts.c_str(), tables.longs.data(),
                             nullptr)) != -1) {
    if (code == '?' || code == ':') {
      return RefusedOption(options, code, argv[std::max(optind - 1, 1)]);
    }
    if (code == 1) {
      read.operands.emplace_back(optarg);
    } else {
      read.given.emplace_back(EntryOf(options, code)->name, optarg != nullptr ? optarg : "");
    }
  }
  for (int i = optind; i < argc; ++i) read.operands.emplace_back(argv[i]);  // after "--"
  return read;
}

}  // namespace vlx
