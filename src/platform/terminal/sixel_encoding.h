// A two-colour picture as a sixel image: black and white palette entries,
// bands of six rows, runs of equal columns compressed.
#pragma once

#include <string>

#include "platform/terminal/pixel_picture.h"

namespace vlx {

// The complete device control string that draws picture at the cursor.
std::string EncodeSixel(const Bitmap& picture);

}  // namespace vlx
