// A two-colour picture as a sixel image that paints only its lit pixels,
// white, over what the terminal shows (cleared cells): bands of six rows,
// runs of equal columns compressed, empty band ends left out.
#pragma once

#include <string>

#include "platform/terminal/output/pixel_picture.h"

namespace vlx {

// The complete device control string that draws picture at the cursor.
std::string EncodeSixel(const Bitmap& picture);

}  // namespace vlx
