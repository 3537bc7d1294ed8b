/*
 * Turns a browser's key name or typed character into a Key, keeping no state between calls.
 * KeyForBrowserKey settles Shift+Tab first, then searches the name table, and only then decodes
 * the text as one UTF-8 character. Printable ASCII passes through as it is, other characters go to
 * the code page 437 lookup, and whatever is left yields nothing.
 */
#include "platform/web/browser_keys.h"

#include <array>
#include <cstdint>

#include "platform/cp437.h"

namespace vlx {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// The keys with names, with the codes the terminal front end gives them.
constexpr std::array<NamedKey, 27> kNamedKeys = {{
    {"Enter", Key::Char(13)},     {"Escape", Key::Char(27)},   {"Backspace", Key::Char(8)},
    {"Tab", Key::Char(9)},        {"F1", Key::Scan(59)},       {"F2", Key::Scan(60)},
    {"F3", Key::Scan(61)},        {"F4", Key::Scan(62)},       {"F5", Key::Scan(63)},
    {"F6", Key::Scan(64)},        {"F7", Key::Scan(65)},       {"F8", Key::Scan(66)},
    {"F9", Key::Scan(67)},        {"F10", Key::Scan(68)},      {"F11", Key::Scan(133)},
    {"F12", Key::Scan(134)},      {"ArrowUp", Key::Scan(72)},  {"ArrowDown", Key::Scan(80)},
    {"ArrowLeft", Key::Scan(75)}, {"ArrowRight", Key::Scan(77)}, {"Home", Key::Scan(71)},
    {"End", Key::Scan(79)},       {"PageUp", Key::Scan(73)},   {"PageDown", Key::Scan(81)},
    {"Insert", Key::Scan(82)},    {"Delete", Key::Scan(83)},   {"Clear", Key::Scan(76)},
}};

constexpr Key kBackTab = Key::Scan(15);

// The one Unicode character that makes up a UTF-8 text, or nothing.
std::optional<char32_t> SingleCharacter(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  // Tested from the highest lead byte down; 0x80 to 0xBF can only continue a character, so they
  // get length 0 and are refused.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || text.size() != length) return std::nullopt;
  // The mask keeps the lead byte's payload bits: for C3 A9 it is 0x1F, leaving 3, and the loop
  // makes that 0xE9.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  return c;
}

}  // namespace

std::optional<Key> KeyForBrowserKey(std::string_view key, bool shift) {
  // Comes before the table, whose Tab entry ignores shift.
  if (key == "Tab" && shift) return kBackTab;
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == key) return named.key;
  }
  // Names missing from the table, such as "Shift", fail here because they are longer than one
  // character.
  const std::optional<char32_t> c = SingleCharacter(key);
  if (!c) return std::nullopt;
  if (*c >= 0x20 && *c < 0x7F) return Key::Char(static_cast<char>(*c));
  if (const auto code = Cp437CodeOf(*c)) return Key{*code, 0};
  return std::nullopt;
}

}  // namespace vlx
