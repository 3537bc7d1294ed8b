#include "platform/headless/key_script.h"

#include <charconv>
#include <optional>

namespace vlx {
namespace {

// Besides the PC keys' own names: "<lt>" is "<", which otherwise opens a name.
constexpr std::string_view kLessThanName = "lt";

// A decimal 0-255 that makes up the whole text.
std::optional<std::uint8_t> ByteNumber(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 255) {
    return std::nullopt;
  }
  return static_cast<std::uint8_t>(value);
}

std::optional<Key> KeyForName(std::string_view name) {
  if (name == kLessThanName) return Key::Char('<');
  for (const PcKey& named : kPcKeys) {
    if (named.name == name) return named.key;
  }
  if (name.size() > 1 && (name[0] == '#' || name[0] == '@')) {
    const auto number = ByteNumber(name.substr(1));
    if (!number) return std::nullopt;
    return name[0] == '#' ? Key{*number, 0} : Key{0, *number};
  }
  return std::nullopt;
}

}  // namespace

std::variant<std::vector<Key>, KeyScriptError> ParseKeyScript(std::string_view script) {
  std::vector<Key> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '<') {
      keys.push_back(Key{static_cast<std::uint8_t>(script[i]), 0});
      continue;
    }
    const std::size_t close = script.find('>', i + 1);
    if (close == std::string_view::npos) {
      return KeyScriptError{"unterminated key name at position " + std::to_string(i + 1)};
    }
    const std::string_view name = script.substr(i + 1, close - i - 1);
    const auto key = KeyForName(name);
    if (!key) return KeyScriptError{"unknown key name <" + std::string(name) + ">"};
    keys.push_back(*key);
    i = close;
  }
  return keys;
}

}  // namespace vlx
