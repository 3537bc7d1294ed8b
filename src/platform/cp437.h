// Code page 437 glyphs as Unicode, for every front end that shows cells.
#pragma once

#include <cstdint>
#include <string>

namespace vlx {

// The Unicode character that shows code page 437 code `code`.
char32_t Cp437ToUnicode(std::uint8_t code);
// Appends c to out as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace vlx
