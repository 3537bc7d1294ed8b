// Writing code page 437 glyphs in the locale's character set.
#include "platform/terminal/output/terminal_charset.h"

#include <langinfo.h>
#include <term.h>

#include <climits>
#include <cstring>
#include <cwchar>

#include "platform/terminal/output/surface_text_view.h"

namespace vlx {
namespace {

// A glyph without a plain ASCII form: its alternate character set letter
// (the acsc key; 0 for none) and its ASCII stand-in.
struct StandIn {
  char32_t glyph;
  char acs;
  char ascii;
};

// Every glyph of code page 437 outside printable ASCII.
constexpr StandIn kStandIns[] = {
    // Lines: single, double and mixed alike as the terminal's single lines.
    {U'─', 'q', '-'}, {U'═', 'q', '='}, {U'│', 'x', '|'}, {U'║', 'x', '|'},
    {U'┌', 'l', '+'}, {U'╔', 'l', '+'}, {U'╒', 'l', '+'}, {U'╓', 'l', '+'},
    {U'┐', 'k', '+'}, {U'╗', 'k', '+'}, {U'╕', 'k', '+'}, {U'╖', 'k', '+'},
    {U'└', 'm', '+'}, {U'╚', 'm', '+'}, {U'╘', 'm', '+'}, {U'╙', 'm', '+'},
    {U'┘', 'j', '+'}, {U'╝', 'j', '+'}, {U'╛', 'j', '+'}, {U'╜', 'j', '+'},
    {U'├', 't', '+'}, {U'╠', 't', '+'}, {U'╞', 't', '+'}, {U'╟', 't', '+'},
    {U'┤', 'u', '+'}, {U'╣', 'u', '+'}, {U'╡', 'u', '+'}, {U'╢', 'u', '+'},
    {U'┬', 'w', '+'}, {U'╦', 'w', '+'}, {U'╤', 'w', '+'}, {U'╥', 'w', '+'},
    {U'┴', 'v', '+'}, {U'╩', 'v', '+'}, {U'╧', 'v', '+'}, {U'╨', 'v', '+'},
    {U'┼', 'n', '+'}, {U'╬', 'n', '+'}, {U'╪', 'n', '+'}, {U'╫', 'n', '+'},
    // Blocks and shades.
    {U'█', '0', '#'}, {U'▄', '0', '#'}, {U'▀', '0', '#'}, {U'▌', '0', '#'},
    {U'▐', '0', '#'}, {U'■', '0', '#'}, {U'░', 'a', ':'}, {U'▒', 'a', ':'},
    {U'▓', 'a', '#'},
    // Symbols the alternate character set has.
    {U'°', 'f', 'o'}, {U'±', 'g', '+'}, {U'·', '~', '.'}, {U'∙', '~', '.'},
    {U'≤', 'y', '<'}, {U'≥', 'z', '>'}, {U'π', '{', 'p'}, {U'£', '}', 'L'},
    {U'♦', '`', '*'}, {U'→', '+', '>'}, {U'←', ',', '<'}, {U'↑', '-', '^'},
    {U'↓', '.', 'v'},
    // The symbols of codes 1-31 and 127.
    {U'☺', 0, 'o'}, {U'☻', 0, 'o'}, {U'♥', 0, 'v'}, {U'♣', 0, '*'},
    {U'♠', 0, '*'}, {U'•', 0, '*'}, {U'◘', 0, '#'}, {U'○', 0, 'o'},
    {U'◙', 0, '#'}, {U'♂', 0, 'm'}, {U'♀', 0, 'f'}, {U'♪', 0, 'd'},
    {U'♫', 0, 'd'}, {U'☼', 0, '*'}, {U'►', 0, '>'}, {U'◄', 0, '<'},
    {U'↕', 0, '|'}, {U'‼', 0, '!'}, {U'¶', 0, 'P'}, {U'§', 0, 'S'},
    {U'▬', 0, '-'}, {U'↨', 0, '|'}, {U'∟', 0, 'L'}, {U'↔', 0, '-'},
    {U'▲', 0, '^'}, {U'▼', 0, 'v'}, {U'⌂', 0, '^'},
    // Letters, currency and punctuation of codes 128-175.
    {U'Ç', 0, 'C'}, {U'ü', 0, 'u'}, {U'é', 0, 'e'}, {U'â', 0, 'a'},
    {U'ä', 0, 'a'}, {U'à', 0, 'a'}, {U'å', 0, 'a'}, {U'ç', 0, 'c'},
    {U'ê', 0, 'e'}, {U'ë', 0, 'e'}, {U'è', 0, 'e'}, {U'ï', 0, 'i'},
    {U'î', 0, 'i'}, {U'ì', 0, 'i'}, {U'Ä', 0, 'A'}, {U'Å', 0, 'A'},
    {U'É', 0, 'E'}, {U'æ', 0, 'a'}, {U'Æ', 0, 'A'}, {U'ô', 0, 'o'},
    {U'ö', 0, 'o'}, {U'ò', 0, 'o'}, {U'û', 0, 'u'}, {U'ù', 0, 'u'},
    {U'ÿ', 0, 'y'}, {U'Ö', 0, 'O'}, {U'Ü', 0, 'U'}, {U'¢', 0, 'c'},
    {U'¥', 0, 'Y'}, {U'₧', 0, 'P'}, {U'ƒ', 0, 'f'}, {U'á', 0, 'a'},
    {U'í', 0, 'i'}, {U'ó', 0, 'o'}, {U'ú', 0, 'u'}, {U'ñ', 0, 'n'},
    {U'Ñ', 0, 'N'}, {U'ª', 0, 'a'}, {U'º', 0, 'o'}, {U'¿', 0, '?'},
    {U'⌐', 0, '-'}, {U'¬', 0, '-'}, {U'½', 0, '/'}, {U'¼', 0, '/'},
    {U'¡', 0, '!'}, {U'«', 0, '<'}, {U'»', 0, '>'},
    // Greek and mathematics of codes 224-255.
    {U'α', 0, 'a'}, {U'ß', 0, 'B'}, {U'Γ', 0, 'G'}, {U'Σ', 0, 'E'},
    {U'σ', 0, 's'}, {U'µ', 0, 'u'}, {U'τ', 0, 't'}, {U'Φ', 0, 'O'},
    {U'Θ', 0, 'O'}, {U'Ω', 0, 'O'}, {U'δ', 0, 'd'}, {U'∞', 0, '8'},
    {U'φ', 0, 'o'}, {U'ε', 0, 'e'}, {U'∩', 0, 'n'}, {U'≡', 0, '='},
    {U'⌠', 0, '|'}, {U'⌡', 0, '|'}, {U'÷', 0, '/'}, {U'≈', 0, '~'},
    {U'√', 0, 'V'}, {U'ⁿ', 0, 'n'}, {U'²', 0, '2'}, {U'\u00A0', 0, ' '},
};

constexpr char32_t kBrailleFirst = 0x2800;
constexpr char32_t kBrailleLast = 0x28FF;

bool PrintableAscii(char32_t c) { return c >= 0x20 && c < 0x7F; }

// Whether the locale writes c in bytes that no terminal takes for control
// codes: never below 0x20, not 0x7F, nothing in the C1 range.
bool SafelyWritable(char32_t c) {
  if (c > static_cast<char32_t>(WCHAR_MAX)) return false;
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(c), &state);
  if (length == static_cast<std::size_t>(-1) || length == 0) return false;
  for (std::size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x20 || (byte >= 0x7F && byte < 0xA0)) return false;
  }
  return true;
}

const StandIn* StandInFor(char32_t glyph) {
  for (const StandIn& entry : kStandIns) {
    if (entry.glyph == glyph) return &entry;
  }
  return nullptr;
}

TerminalGlyph Plain(char32_t c) { return {static_cast<wchar_t>(c), A_NORMAL}; }

// The letters of the terminal's alternate characters: every other byte of
// its acsc, which pairs a letter with the byte the terminal shows it for.
std::string AlternateLetters() {
  const char* acsc = tigetstr(const_cast<char*>("acsc"));
  std::string letters;
  if (acsc == nullptr || acsc == reinterpret_cast<const char*>(-1)) return letters;
  for (const char* pair = acsc; pair[0] != '\0' && pair[1] != '\0'; pair += 2) letters += pair[0];
  return letters;
}

}  // namespace

TerminalCharset TerminalCharset::OfLocale() {
  return TerminalCharset(std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0, AlternateLetters());
}

// The alternate character when the terminal has it, else the stand-in
// (curses' own stand-ins for missing alternates know no double lines).
TerminalGlyph TerminalCharset::AlternateOrStandIn(char acs, char ascii) const {
  if (acs != 0 && alternates_.find(acs) != std::string::npos) {
    return {static_cast<wchar_t>(static_cast<unsigned char>(acs)), A_ALTCHARSET};
  }
  return Plain(static_cast<char32_t>(ascii));
}

TerminalGlyph TerminalCharset::Translate(char32_t glyph) const {
  if (utf8_ || PrintableAscii(glyph)) return Plain(glyph);
  if (glyph >= kBrailleFirst && glyph <= kBrailleLast) {
    return Plain(static_cast<char32_t>(AsciiForBraille(glyph)));
  }
  const StandIn* entry = StandInFor(glyph);
  const bool drawing = entry != nullptr && entry->acs != 0 && glyph > 0xFF;
  if (!drawing && SafelyWritable(glyph)) return Plain(glyph);
  if (entry != nullptr) return AlternateOrStandIn(entry->acs, entry->ascii);
  return Plain(U'?');
}

}  // namespace vlx
