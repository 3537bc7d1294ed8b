// One key press as every layer of the program sees it, and the few named
// keys the screens react to.
#pragma once

#include <cstdint>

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

inline constexpr Key kBackspace = Key::Char(8);
inline constexpr Key kEnter = Key::Char(13);
inline constexpr Key kEsc = Key::Char(27);
inline constexpr Key kF1 = Key::Scan(59);
inline constexpr Key kUp = Key::Scan(72);
inline constexpr Key kLeft = Key::Scan(75);
inline constexpr Key kRight = Key::Scan(77);
inline constexpr Key kDown = Key::Scan(80);

}  // namespace vlx
