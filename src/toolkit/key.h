// One key press as every layer of the program sees it, and the one table
// of the PC keys the program uses: what each front end maps its own keys to.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vlx {

// A character, or character 0 with the PC scan code of a key that has no
// character (F1 is 0, 59).
struct Key {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;

  static constexpr Key Char(char c) { return {static_cast<std::uint8_t>(c), 0}; }
  static constexpr Key Scan(std::uint8_t code) { return {0, code}; }
  // A key without a character: a function key, an arrow...
  constexpr bool IsScan() const { return character == 0; }
  // Whether this press is the key wanted: the same scan code for a key
  // without a character, else the same character, a letter in either case.
  constexpr bool Matches(Key wanted) const {
    if (wanted.IsScan()) return IsScan() && scan == wanted.scan;
    return !IsScan() && Folded(character) == Folded(wanted.character);
  }

  bool operator==(const Key&) const = default;

 private:
  static constexpr std::uint8_t Folded(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
  }
};

// A PC key by the name key scripts give it between angle brackets.
struct PcKey {
  std::string_view name;
  Key key;
};

// Every key apart from the printable characters that a front end gives the
// program, with the character or the scan code the PC gives for it.
inline constexpr std::array<PcKey, 29> kPcKeys = {{
    {"Enter", Key::Char(13)},
    {"Esc", Key::Char(27)},
    {"BS", Key::Char(8)},
    {"Tab", Key::Char(9)},
    {"BackTab", Key::Scan(15)},  // Shift+Tab
    {"Ctrl@", Key::Scan(3)},     // the PC gives character 0 with scan code 3
    {"F1", Key::Scan(59)},
    {"F2", Key::Scan(60)},
    {"F3", Key::Scan(61)},
    {"F4", Key::Scan(62)},
    {"F5", Key::Scan(63)},
    {"F6", Key::Scan(64)},
    {"F7", Key::Scan(65)},
    {"F8", Key::Scan(66)},
    {"F9", Key::Scan(67)},
    {"F10", Key::Scan(68)},
    {"F11", Key::Scan(133)},
    {"F12", Key::Scan(134)},
    {"Home", Key::Scan(71)},
    {"Up", Key::Scan(72)},
    {"PgUp", Key::Scan(73)},
    {"Left", Key::Scan(75)},
    {"Clear", Key::Scan(76)},    // keypad 5 with Num Lock off
    {"Right", Key::Scan(77)},
    {"End", Key::Scan(79)},
    {"Down", Key::Scan(80)},
    {"PgDn", Key::Scan(81)},
    {"Ins", Key::Scan(82)},
    {"Del", Key::Scan(83)},
}};

// The key of that name in kPcKeys. Evaluated while compiling, so a name
// missing from the table stops the build.
consteval Key PcKeyNamed(std::string_view name) {
  std::size_t i = 0;
  while (kPcKeys[i].name != name) ++i;  // past the end: not a constant, a compile error
  return kPcKeys[i].key;
}

inline constexpr Key kBackspace = PcKeyNamed("BS");
inline constexpr Key kEnter = PcKeyNamed("Enter");
inline constexpr Key kEsc = PcKeyNamed("Esc");
inline constexpr Key kF1 = PcKeyNamed("F1");
inline constexpr Key kUp = PcKeyNamed("Up");
inline constexpr Key kLeft = PcKeyNamed("Left");
inline constexpr Key kRight = PcKeyNamed("Right");
inline constexpr Key kDown = PcKeyNamed("Down");

}  // namespace vlx
