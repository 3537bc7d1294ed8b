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

GetoptTables TablesFor(std::span<const OptionSpec> options) {
  // "-": every operand comes back in turn (code 1), whatever POSIXLY_CORRECT
  // says; ":": a missing value is told apart from an unknown option.
  GetoptTables tables{{}, "-:"};
  for (std::size_t i = 0; i < options.size(); ++i) {
    const OptionSpec& spec = options[i];
    const int has_arg = spec.takes_value ? required_argument : no_argument;
    tables.longs.push_back({spec.name, has_arg, nullptr, kFirstLongCode + static_cast<int>(i)});
    if (spec.letter == 0) continue;
    tables.shorts += spec.letter;
    if (spec.takes_value) tables.shorts += ':';
  }
  tables.longs.push_back({nullptr, 0, nullptr, 0});
  return tables;
}

const OptionSpec* SpecOf(std::span<const OptionSpec> options, int code) {
  if (code >= kFirstLongCode && code - kFirstLongCode < static_cast<int>(options.size())) {
    return &options[static_cast<std::size_t>(code - kFirstLongCode)];
  }
  if (code <= 0 || code >= kFirstLongCode) return nullptr;
  const auto letter = std::find_if(options.begin(), options.end(),
                                   [code](const OptionSpec& spec) { return spec.letter == code; });
  return letter == options.end() ? nullptr : &*letter;
}

// The message for a long option getopt refused: unknown, or an abbreviation
// of more than one option.
std::string UnknownLongOption(std::span<const OptionSpec> options, std::string_view word) {
  const std::string_view spelled = word.substr(0, word.find('='));  // without any value
  const std::string_view name = spelled.substr(std::min<std::size_t>(2, spelled.size()));
  std::string matches;
  int count = 0;
  for (const OptionSpec& spec : options) {
    if (!std::string_view(spec.name).starts_with(name)) continue;
    matches += (count++ == 0 ? "--" : ", --") + std::string(spec.name);
  }
  if (!name.empty() && count > 1) {
    return "option '" + std::string(spelled) + "' is ambiguous (" + matches + ")";
  }
  return "unknown option '" + std::string(spelled) + "'";
}

// The message for what getopt_long returned as '?' or ':'; `word` is the
// argument it was looking at.
std::string RefusedOption(std::span<const OptionSpec> options, int result, std::string_view word) {
  const OptionSpec* spec = SpecOf(options, optopt);
  if (spec == nullptr && optopt > 0 && optopt < kFirstLongCode) {
    return "unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'";
  }
  if (spec == nullptr) return UnknownLongOption(options, word);
  const std::string shown = optopt < kFirstLongCode ? std::string("-") + spec->letter
                                                    : std::string("--") + spec->name;
  return "option " + shown + (result == ':' ? " needs a value" : " takes no value");
}

}  // namespace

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

std::variant<GivenOptions, std::string> ReadOptions(std::span<const OptionSpec> options,
                                                    const std::vector<std::string>& args) {
  // getopt_long wants writable C strings, a program name first.
  std::vector<std::string> words{"voltarix"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());
  const GetoptTables tables = TablesFor(options);

  GivenOptions read;
  optind = 0;  // glibc starts a whole new scan, forgetting the last one's state
  opterr = 0;  // the messages are ours
  int code;
  while ((code = getopt_long(argc, argv.data(), tables.shorts.c_str(), tables.longs.data(),
                             nullptr)) != -1) {
    if (code == '?' || code == ':') {
      return RefusedOption(options, code, argv[std::max(optind - 1, 1)]);
    }
    if (code == 1) {
      read.operands.emplace_back(optarg);
    } else {
      read.given.emplace_back(SpecOf(options, code)->name, optarg != nullptr ? optarg : "");
    }
  }
  for (int i = optind; i < argc; ++i) read.operands.emplace_back(argv[i]);  // after "--"
  return read;
}

}  // namespace vlx
