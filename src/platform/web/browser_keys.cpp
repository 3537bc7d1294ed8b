/*
 * Turns the key text of a browser keyboard event into a PC key. Named keys are looked up in a
 * fixed table first; other text must be exactly one UTF-8 character, which becomes a key if it is
 * printable ASCII or has a code page 437 code. Everything else gives no key, and no state is kept
 * between calls.
 */
#include "platform/web/browser_keys.h"

#include <array>
#include <cstdint>

#include "platform/cp437.h"

namespace vlx {
namespace {

struct BrowserKey {
  std::string_view name;  // the KeyboardEvent's `key` value
  Key key;
};

// The browser's key names, each for the PC key of the same meaning.
constexpr std::array<BrowserKey, 27> kBrowserKeys = {{
    {"Enter", PcKeyNamed("Enter")},     {"Escape", PcKeyNamed("Esc")},
    {"Backspace", PcKeyNamed("BS")},    {"Tab", PcKeyNamed("Tab")},
    {"F1", PcKeyNamed("F1")},           {"F2", PcKeyNamed("F2")},
    {"F3", PcKeyNamed("F3")},           {"F4", PcKeyNamed("F4")},
    {"F5", PcKeyNamed("F5")},           {"F6", PcKeyNamed("F6")},
    {"F7", PcKeyNamed("F7")},           {"F8", PcKeyNamed("F8")},
    {"F9", PcKeyNamed("F9")},           {"F10", PcKeyNamed("F10")},
    {"F11", PcKeyNamed("F11")},         {"F12", PcKeyNamed("F12")},
    {"ArrowUp", PcKeyNamed("Up")},      {"ArrowDown", PcKeyNamed("Down")},
    {"ArrowLeft", PcKeyNamed("Left")},  {"ArrowRight", PcKeyNamed("Right")},
    {"Home", PcKeyNamed("Home")},       {"End", PcKeyNamed("End")},
    {"PageUp", PcKeyNamed("PgUp")},     {"PageDown", PcKeyNamed("PgDn")},
    {"Insert", PcKeyNamed("Ins")},      {"Delete", PcKeyNamed("Del")},
    {"Clear", PcKeyNamed("Clear")},
}};

constexpr Key kBackTab = PcKeyNamed("BackTab");

// The one Unicode character that makes up a UTF-8 text, or nothing.
std::optional<char32_t> SingleCharacter(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte tells the length; 0 marks a continuation byte (0x80 to 0xBF), which cannot start
  // a character.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // Also turns away names missing from the table: "Shift" starts with a one-byte character but is
  // five bytes long.
  if (length == 0 || text.size() != length) return std::nullopt;
  // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
  // for four. For C3 A9 this leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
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
  // Must come before the table, whose Tab entry ignores shift. For other keys shift is not
  // consulted.
  if (key == "Tab" && shift) return kBackTab;
  for (const BrowserKey& named : kBrowserKeys) {
    if (named.name == key) return named.key;
  }
  const std::optional<char32_t> c = SingleCharacter(key);
  if (!c) return std::nullopt;
  // Control characters and 0x7F are left out here and go on to the code page lookup.
  if (*c >= 0x20 && *c < 0x7F) return Key::Char(static_cast<char>(*c));
  if (const auto code = Cp437CodeOf(*c)) return Key{*code, 0};
  return std::nullopt;
}

}  // namespace vlx
