// Sizing and scaling the surface for pixel output.
#include "platform/terminal/output/pixel_picture.h"

#include <algorithm>

namespace vlx {

PictureSize FitFourByThree(int area_width, int area_height) {
  area_width = std::max(area_width, 0);
  area_height = std::max(area_height, 0);
  const int width = std::min(area_width, area_height * 4 / 3);
  return {width, width * 3 / 4};
}

namespace {

// For each of count picture pixels, the first and one past the last of
// the source pixels (of source_count) under it; never empty.
std::vector<std::pair<int, int>> SourceSpans(int count, int source_count) {
  std::vector<std::pair<int, int>> spans(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const int first = static_cast<int>(static_cast<long>(i) * source_count / count);
    const int end = static_cast<int>(static_cast<long>(i + 1) * source_count / count);
    spans[static_cast<std::size_t>(i)] = {first, std::max(end, first + 1)};
  }
  return spans;
}

}  // namespace

Bitmap ScaleSurface(const PixelPlane& surface, PictureSize size) {
  Bitmap picture{size.width, size.height,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height, 0)};
  if (surface.size() != static_cast<std::size_t>(kPixelWidth) * kPixelHeight) return picture;
  const auto columns = SourceSpans(size.width, kPixelWidth);
  const auto rows = SourceSpans(size.height, kPixelHeight);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      bool lit = false;
      for (int sy = rows[y].first; sy < rows[y].second && !lit; ++sy) {
        for (int sx = columns[x].first; sx < columns[x].second && !lit; ++sx) {
          lit = surface[static_cast<std::size_t>(sy) * kPixelWidth + sx] != 0;
        }
      }
      picture.pixels[static_cast<std::size_t>(y) * size.width + x] = lit ? 1 : 0;
    }
  }
  return picture;
}

}  // namespace vlx
