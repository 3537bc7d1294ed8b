// Ellipse outlines for circles and arcs on the surface. A pixel is 2.4
// times taller than wide, so a circle of radius r is drawn as an ellipse
// r wide and r * 5/12 tall. Offsets are from the centre, y downwards.
#pragma once

#include <vector>

namespace vlx {

// The vertical-to-horizontal radius ratio, kept in single precision.
inline constexpr float kCircleAspect = 0.41666669f;
// Radii are clamped to this; anything larger is far off the surface anyway.
inline constexpr int kLargestRadius = 16383;

struct PixelOffset {
  int dx = 0;
  int dy = 0;
  bool operator==(const PixelOffset&) const = default;
};

// The vertical radius for horizontal radius r: r * kCircleAspect, rounded.
int VerticalRadius(int r);

// Every pixel of the closed outline of an ellipse with radii rx and ry
// (0 .. kLargestRadius). It passes through (+-rx, 0) and (0, +-ry), and each
// pixel touches the next, corners included. A pixel may appear twice.
std::vector<PixelOffset> EllipseOutline(int rx, int ry);

// The part of that outline from angle start counter-clockwise to angle
// end (radians; angle a is the point (rx cos a, -ry sin a)). The pixels
// nearest the two end angles are always included, so arcs that are meant
// to meet do meet. Angles that are not finite give no pixels.
std::vector<PixelOffset> ArcOutline(int rx, int ry, double start, double end);

}  // namespace vlx
