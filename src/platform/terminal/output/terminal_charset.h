// Glyphs in the terminal's character set, as the locale names it
// (nl_langinfo(CODESET) after setlocale(LC_CTYPE, "")). In UTF-8 every
// glyph goes out as itself. In any other character set no byte goes out
// that the terminal could take for a control code (below 0x20, 0x7F, and
// the C1 range 0x80-0x9F, which an eight-bit terminal obeys):
//   - printable ASCII as itself;
//   - lines, corners, tees, blocks, shades and the symbols the alternate
//     character set has (° ± · ≤ ≥ π £ ♦ and four arrows) through the
//     terminal's alternate character set (terminfo acsc), double lines as
//     single ones, since terminals have no double ones there;
//   - other characters the character set has (Latin-1: µ é ½ ...) as
//     themselves;
//   - everything else, and the alternate characters where the terminal
//     lacks them, as the ASCII stand-in of the table in terminal_charset.cpp
//     (accented letters as the bare letter, lines as - | + =, blocks #,
//     shades :, arrows > < ^ v, Greek by its nearest Latin letter, braille
//     by its shape); '?' for a glyph outside code page 437.
// Under LANG=C (ASCII) no byte of 0x80 or above is written.
#pragma once

#include <curses.h>

#include <string>
#include <utility>

namespace vlx {

// One glyph as curses should write it: a character and A_ALTCHARSET or 0.
struct TerminalGlyph {
  wchar_t character = L' ';
  attr_t attrs = A_NORMAL;
  bool operator==(const TerminalGlyph&) const = default;
};

class TerminalCharset {
 public:
  // The character set of the current LC_CTYPE locale; call once curses has
  // started, since the alternate characters come from the terminal type.
  static TerminalCharset OfLocale();
  // alternates: the letters of the alternate characters the terminal has
  // (the keys of its acsc).
  explicit TerminalCharset(bool utf8, std::string alternates = {})
      : utf8_(utf8), alternates_(std::move(alternates)) {}

  bool utf8() const { return utf8_; }
  // How glyph (Unicode) goes out.
  TerminalGlyph Translate(char32_t glyph) const;

 private:
  TerminalGlyph AlternateOrStandIn(char acs, char ascii) const;

  bool utf8_;
  std::string alternates_;
};

}  // namespace vlx
