// The 640 x 200 surface as a picture for a pixel-capable terminal: its
// size when it fills as much of the screen area as a 4:3 shape allows, and
// the surface scaled to that size. A picture pixel is lit when any surface
// pixel under it is, so that thin lines survive a smaller picture.
#pragma once

#include <cstdint>
#include <vector>

#include "console/frame.h"

namespace vlx {

// A two-colour picture, one byte per pixel (0 dark, 1 lit), row-major.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  bool Lit(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] != 0; }
};

struct PictureSize {
  int width = 0;
  int height = 0;
  bool operator==(const PictureSize&) const = default;
};

// The largest 4:3 size within an area of the given pixels.
PictureSize FitFourByThree(int area_width, int area_height);

// The surface scaled to size; a surface of the wrong length gives a dark
// picture.
Bitmap ScaleSurface(const PixelPlane& surface, PictureSize size);

}  // namespace vlx
