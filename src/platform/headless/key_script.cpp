/*
 * Turns the text notation of scripted keys into Key values. The parser is a two-state machine:
 * outside a name each byte is a key at once, while '<' opens a name that collects bytes until '>'
 * looks it up. ParseKeyScript runs a whole text through it and calls Finish last, since only the
 * end of the text shows that a name was left open.
 */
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
  // from_chars stops at the first non-digit, so "12x" fails the end test and "256" the range test.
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
  // "#65" gives character 65 with no scan code, "@59" scan code 59 with no character.
  if (name.size() > 1 && (name[0] == '#' || name[0] == '@')) {
    const auto number = ByteNumber(name.substr(1));
    if (!number) return std::nullopt;
    return name[0] == '#' ? Key{*number, 0} : Key{0, *number};
  }
  return std::nullopt;
}

// Names longer than this are cut short in messages: none is valid.
constexpr std::size_t kLongestNameShown = 32;

}  // namespace

KeyScriptParser::Step KeyScriptParser::Take(char byte) {
  ++position_;
  if (!opened_) {
    if (byte != '<') return Key{static_cast<std::uint8_t>(byte), 0};
    // Positions count from 1: in "a<F1>" the name opens at 2.
    opened_ = position_;
    name_.clear();
    return std::monostate{};
  }
  if (byte != '>') {
    if (name_.size() < kLongestNameShown) {
      name_ += byte;
    } else if (name_.size() == kLongestNameShown) {
      // Added once: the name is then 35 bytes long, matches neither size test and stops growing.
      name_ += "...";
    }
    return std::monostate{};
  }
  const std::uint64_t opened = *opened_;
  // Closed before the lookup, so the parser is outside a name whether or not the name is known.
  opened_.reset();
  if (const auto key = KeyForName(name_)) return *key;
  return KeyScriptError{"unknown key name <" + name_ + "> at position " + std::to_string(opened)};
}

std::optional<KeyScriptError> KeyScriptParser::Finish() const {
  if (!opened_) return std::nullopt;
  return KeyScriptError{"unterminated key name at position " + std::to_string(*opened_)};
}

std::variant<std::vector<Key>, KeyScriptError> ParseKeyScript(std::string_view script) {
  std::vector<Key> keys;
  KeyScriptParser parser;
  for (const char byte : script) {
    KeyScriptParser::Step step = parser.Take(byte);
    if (auto* error = std::get_if<KeyScriptError>(&step)) return std::move(*error);
    if (const auto* key = std::get_if<Key>(&step)) keys.push_back(*key);
  }
  if (auto error = parser.Finish()) return std::move(*error);
  return keys;
}

}  // namespace vlx
