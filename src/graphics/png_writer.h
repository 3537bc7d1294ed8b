// The graphics surface as a PNG picture: 640 x 480, so that its pixels keep
// their 2.4 : 1 height on an ordinary square-pixel image. Output row y shows
// surface row y * 200 / 480 (rounded down); foreground is white and
// background black.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "console/frame.h"

namespace vlx {

inline constexpr int kPictureWidth = 640;
inline constexpr int kPictureHeight = 480;

// The PNG file contents for a 640 x 200 plane, or nothing when the plane has
// the wrong size or encoding fails.
std::optional<std::vector<std::uint8_t>> EncodePng(const PixelPlane& pixels);

// A two-colour picture of any size as PNG contents (1-bit grey, lit pixels
// white): pixels holds width x height bytes, row-major, 0 for dark. Nothing
// when the sizes do not match or encoding fails.
std::optional<std::vector<std::uint8_t>> EncodeTwoColorPng(int width, int height,
                                                          const std::vector<std::uint8_t>& pixels);

// Writes the picture to path, replacing a file there only once the whole
// picture is written (a pipe or a device is written straight); false, with
// any old file untouched, when it cannot be encoded or written.
bool WritePng(const PixelPlane& pixels, const std::filesystem::path& path);

}  // namespace vlx
