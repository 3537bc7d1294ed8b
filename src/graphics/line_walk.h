// The integer (Bresenham) walk behind every straight line on the surface.
// The walk always starts at the end with the smaller x, or at the second
// end when both x are equal, so a line covers the same pixels whichever
// way round it is given and a dash pattern starts at a known end.
#pragma once

#include <cstdint>
#include <functional>

#include "graphics/pen_position.h"

namespace vlx {

// Calls visit(k, x, y) for every pixel k (0 at the start) of the walk from
// `from` to `to` that lies inside a width x height surface. Pixels outside
// are skipped without being stepped through, so the cost of a line is its
// visible part, however long the line is.
void WalkLine(PenPosition from, PenPosition to, int width, int height,
              const std::function<void(std::int64_t k, int x, int y)>& visit);

}  // namespace vlx
