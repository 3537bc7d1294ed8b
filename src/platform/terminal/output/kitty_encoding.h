// A two-colour picture in the kitty graphics protocol: a PNG (1-bit grey,
// which carries its own size), base64 in chunks of at most 4096
// characters, shown at the cursor without moving it and without any reply
// from the terminal.
#pragma once

#include <string>
#include <string_view>

#include "platform/terminal/output/pixel_picture.h"

namespace vlx {

// The image number used for the surface.
inline constexpr int kKittyImageId = 4437;

// Standard base64 with padding.
std::string Base64(std::string_view bytes);

// The commands that transmit picture and show it at the cursor, replacing
// any earlier picture of the same number.
std::string EncodeKitty(const Bitmap& picture);

// The command that removes the picture and frees it.
std::string KittyDelete();

}  // namespace vlx
