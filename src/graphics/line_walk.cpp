#include "graphics/line_walk.h"

#include <algorithm>

namespace vlx {
namespace {

// How far the minor coordinate has moved after k steps along the major
// axis: k * minor / major rounded to nearest, halves rounded down, which is
// where the classic error-term walk puts it. Works in unsigned 64 bits by
// splitting off the quotient, so no intermediate can overflow.
std::uint64_t MinorOffset(std::uint64_t k, std::uint64_t minor, std::uint64_t major) {
  if (major == 0) return 0;
  const std::uint64_t product = k * minor;  // both below 2^32
  const std::uint64_t quotient = product / major;
  const std::uint64_t remainder = product % major;
  return quotient + (2 * remainder + major - 1) / (2 * major);
}

// The steps k in [0, length] for which start + direction * k lies in
// [0, size - 1].
struct StepRange {
  std::int64_t first;
  std::int64_t last;
};

StepRange VisibleSteps(std::int64_t start, int direction, std::int64_t length, int size) {
  std::int64_t first = 0;
  std::int64_t last = length;
  if (direction >= 0) {
    first = std::max(first, -start);
    last = std::min(last, size - 1 - start);
  } else {
    first = std::max(first, start - (size - 1));
    last = std::min(last, start);
  }
  return {first, last};
}

}  // namespace

void WalkLine(PenPosition from, PenPosition to, int width, int height,
              const std::function<void(std::int64_t k, int x, int y)>& visit) {
  const PenPosition start = from.x < to.x ? from : to;
  const PenPosition end = from.x < to.x ? to : from;
  const std::int64_t dx = std::int64_t{end.x} - start.x;  // never negative
  const std::int64_t dy = std::int64_t{end.y} - start.y;
  const int y_direction = dy < 0 ? -1 : 1;
  const std::int64_t ady = dy < 0 ? -dy : dy;
  const bool x_major = dx >= ady;
  const std::int64_t major = x_major ? dx : ady;
  const std::int64_t minor = x_major ? ady : dx;

  const StepRange steps = x_major ? VisibleSteps(start.x, 1, major, width)
                                  : VisibleSteps(start.y, y_direction, major, height);
  for (std::int64_t k = steps.first; k <= steps.last; ++k) {
    const auto offset = static_cast<std::int64_t>(
        MinorOffset(static_cast<std::uint64_t>(k), static_cast<std::uint64_t>(minor),
                    static_cast<std::uint64_t>(major)));
    const std::int64_t x = x_major ? start.x + k : start.x + offset;
    const std::int64_t y = x_major ? start.y + y_direction * offset : start.y + y_direction * k;
    if (x >= 0 && x < width && y >= 0 && y < height) {
      visit(k, static_cast<int>(x), static_cast<int>(y));
    }
  }
}

}  // namespace vlx
