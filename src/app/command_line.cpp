#include "app/command_line.h"

#include <charconv>
#include <cmath>

namespace vlx {
namespace {

std::optional<double> Seconds(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value) || value < 0) {
    return std::nullopt;
  }
  return value;
}

std::optional<TerminalGraphics> Graphics(const std::string& text) {
  if (text == "auto") return TerminalGraphics::kAuto;
  if (text == "kitty") return TerminalGraphics::kKitty;
  if (text == "sixel") return TerminalGraphics::kSixel;
  if (text == "text") return TerminalGraphics::kText;
  return std::nullopt;
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  CommandLine& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Options with a value take it from the next argument or after "=".
    std::string name = arg;
    std::optional<std::string> value;
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    const auto take_value = [&]() -> std::optional<std::string> {
      if (value) return value;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    const auto fail = [&](const std::string& why) {
      result.error = why;
      return result;
    };
    if (name == "--help" || name == "-h") {
      o.help = true;
    } else if (name == "--version") {
      o.version = true;
    } else if (name == "--skip-intro") {
      o.skip_intro = true;
    } else if (name == "--headless") {
      o.headless = true;
    } else if (name == "--keys") {
      if (!(o.keys = take_value())) return fail("--keys needs a value");
    } else if (name == "--keys-file") {
      if (!(o.keys_file = take_value())) return fail("--keys-file needs a file name");
    } else if (name == "--at") {
      const auto text = take_value();
      if (!text || !(o.at = Seconds(*text))) return fail("--at needs a number of seconds");
    } else if (name == "--dump") {
      const auto text = take_value();
      if (text == "json") {
        o.json_dump = true;
      } else if (text != "text") {
        return fail("--dump takes text or json");
      }
    } else if (name == "--png") {
      if (!(o.png = take_value())) return fail("--png needs a file name");
    } else if (name == "--graphics") {
      const auto text = take_value();
      const auto choice = text ? Graphics(*text) : std::nullopt;
      if (!choice) return fail("--graphics takes auto, kitty, sixel or text");
      o.graphics = *choice;
    } else {
      return fail("unknown option " + arg);
    }
  }
  if (o.keys && o.keys_file) result.error = "--keys and --keys-file exclude each other";
  return result;
}

}  // namespace vlx
