// The 8 x 8 character shapes drawn on the graphics surface. Each glyph is
// eight bytes, top row first; in each byte bit 7 is the leftmost pixel.
// Printable ASCII (32-126) has real shapes; every other code is a hollow box.
#pragma once

#include <array>
#include <cstdint>

namespace vlx {

using GlyphBitmap = std::array<std::uint8_t, 8>;

// The bitmap for a character code.
const GlyphBitmap& Glyph8x8(std::uint8_t code);

}  // namespace vlx
