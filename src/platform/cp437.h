// Code page 437 glyphs as Unicode, for every front end that shows cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vlx {

// The Unicode character that shows code page 437 code `code`.
char32_t Cp437ToUnicode(std::uint8_t code);
// The code page 437 code above 127 that shows the Unicode character c: how
// a typed character that is not ASCII reaches the program.
std::optional<std::uint8_t> Cp437CodeOf(char32_t c);
// Appends c to out as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace vlx
