#include "app/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include "commands/command_options.h"
#include "toolkit/printable_text.h"

namespace vlx {
namespace {

// Long options carry codes above any character, so that getopt's optopt
// tells a bad short option (its character) from a bad long one.
enum OptionCode : int {
  kHelp = 256,
  kVersion,
  kSkipIntro,
  kHeadless,
  kKeys,
  kKeysFile,
  kAt,
  kDump,
  kPng,
  kGraphics,
};

constexpr option kLongOptions[] = {
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {"skip-intro", no_argument, nullptr, kSkipIntro},
    {"graphics", required_argument, nullptr, kGraphics},
    {"headless", no_argument, nullptr, kHeadless},
    {"keys", required_argument, nullptr, kKeys},
    {"keys-file", required_argument, nullptr, kKeysFile},
    {"at", required_argument, nullptr, kAt},
    {"dump", required_argument, nullptr, kDump},
    {"png", required_argument, nullptr, kPng},
    {nullptr, 0, nullptr, 0},
};

// "+": stop at the first argument that is not an option; ":": report a
// missing value apart from an unknown option.
constexpr const char* kShortOptions = "+:h";

std::string Quoted(std::string_view text) { return "'" + PrintableText(text) + "'"; }

std::string LongName(int code) {
  for (const option& o : kLongOptions) {
    if (o.name != nullptr && o.val == code) return std::string("--") + o.name;
  }
  return "?";
}

// The message for a long option getopt refused: unknown, or an abbreviation
// of more than one option.
std::string UnknownLongOption(std::string_view word) {
  const std::string_view spelled = word.substr(0, word.find('='));  // without any value
  const std::string_view name = spelled.substr(std::min<std::size_t>(2, spelled.size()));
  std::string matches;
  int count = 0;
  for (const option& o : kLongOptions) {
    if (o.name == nullptr || !std::string_view(o.name).starts_with(name)) continue;
    matches += (count++ == 0 ? "--" : ", --") + std::string(o.name);
  }
  if (!name.empty() && count > 1) {
    return "option " + Quoted(spelled) + " is ambiguous (" + matches + ")";
  }
  return "unknown option " + Quoted(spelled);
}

// The message for what getopt_long returned as '?' or ':'. `word` is the
// argument it was looking at.
std::string RefusedOption(int result, std::string_view word) {
  if (optopt > 0 && optopt < kHelp) {
    return "unknown option " + Quoted(std::string("-") + static_cast<char>(optopt));
  }
  if (result == ':') return "option " + LongName(optopt) + " needs a value";
  if (optopt != 0) return "option " + LongName(optopt) + " takes no value";
  return UnknownLongOption(word);
}

std::optional<double> Seconds(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value) || value < 0) {
    return std::nullopt;
  }
  return value;
}

constexpr std::pair<std::string_view, TerminalGraphics> kGraphicsChoices[] = {
    {"auto", TerminalGraphics::kAuto},
    {"kitty", TerminalGraphics::kKitty},
    {"sixel", TerminalGraphics::kSixel},
    {"text", TerminalGraphics::kText},
};
constexpr std::string_view kDumpChoices[] = {"text", "json"};

std::optional<TerminalGraphics> Graphics(const std::string& text) {
  for (const auto& [name, graphics] : kGraphicsChoices) {
    if (text == name) return graphics;
  }
  return std::nullopt;
}

std::string BadValue(int code, const std::string& value, const char* choices) {
  return "invalid value " + Quoted(value) + " for " + LongName(code) + " (" + choices + ")";
}

// Applies one recognised option; the error message, or empty.
std::string Apply(int code, const char* value, CommandLine& o) {
  const std::string text = value != nullptr ? value : "";
  switch (code) {
    case 'h':
    case kHelp: o.help = true; break;
    case kVersion: o.version = true; break;
    case kSkipIntro: o.skip_intro = true; break;
    case kHeadless: o.headless = true; break;
    case kKeys: o.keys = text; break;
    case kKeysFile: o.keys_file = text; break;
    case kPng: o.png = text; break;
    case kAt:
      if (!(o.at = Seconds(text))) return BadValue(code, text, "a number of seconds, 0 or more");
      break;
    case kDump:
      if (std::find(std::begin(kDumpChoices), std::end(kDumpChoices), text) ==
          std::end(kDumpChoices)) {
        return BadValue(code, text, "text or json");
      }
      o.json_dump = text == "json";
      break;
    case kGraphics: {
      const auto choice = Graphics(text);
      if (!choice) return BadValue(code, text, "auto, kitty, sixel or text");
      o.graphics = *choice;
      break;
    }
  }
  return "";
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  GetoptArguments arguments(args);
  const int argc = arguments.argc();
  char** const argv = arguments.argv();

  CommandLineResult result;
  optind = 0;  // a fresh scan (glibc), also when parsing a second time
  opterr = 0;  // the messages are ours
  int code;
  while ((code = getopt_long(argc, argv, kShortOptions, kLongOptions, nullptr)) != -1) {
    if (code == '?' || code == ':') {
      result.error = RefusedOption(code, argv[std::max(optind - 1, 1)]);
      return result;
    }
    if (result.error = Apply(code, optarg, result.options); !result.error.empty()) return result;
  }
  // Parsing stopped at the first argument that is not an option: the place
  // a command would go. The program has none, so it is refused.
  if (optind < argc) {
    result.error = "unexpected argument " + Quoted(argv[optind]);
  } else if (result.options.keys && result.options.keys_file) {
    result.error = "options --keys and --keys-file exclude each other";
  }
  return result;
}

std::vector<std::string> LongOptionWords() {
  std::vector<std::string> words;
  for (const option& o : kLongOptions) {
    if (o.name == nullptr) continue;
    words.push_back(std::string("--") + o.name + (o.has_arg == required_argument ? "=" : ""));
  }
  return words;
}

std::vector<std::string_view> OptionChoices(std::string_view option) {
  std::vector<std::string_view> choices;
  if (option == "--graphics") {
    for (const auto& choice : kGraphicsChoices) choices.push_back(choice.first);
  } else if (option == "--dump") {
    choices.assign(std::begin(kDumpChoices), std::end(kDumpChoices));
  }
  return choices;
}

}  // namespace vlx
