#include "graphics/ellipse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vlx {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

int ClampRadius(int r) { return std::clamp(r, 0, kLargestRadius); }

// An angle brought into [0, 2 pi).
double Wrap(double angle) {
  const double wrapped = angle - kTurn * std::floor(angle / kTurn);
  return wrapped >= kTurn ? 0.0 : wrapped;
}

// The distance between two angles the short way round.
double AngleBetween(double a, double b) {
  const double d = Wrap(a - b);
  return std::min(d, kTurn - d);
}

// Midpoint outline of one quarter (x right, y up), from (0, b) to (a, 0).
// Both radii are at least 1.
std::vector<PixelOffset> QuarterOutline(std::int64_t a, std::int64_t b) {
  const std::int64_t a2 = a * a;
  const std::int64_t b2 = b * b;
  std::vector<PixelOffset> quarter;
  std::int64_t x = 0;
  std::int64_t y = b;
  // Flat part, slope under 45 degrees: one step right each time, and down
  // when the midpoint below lies outside.
  while (b2 * x < a2 * y) {
    quarter.push_back({static_cast<int>(x), static_cast<int>(y)});
    const std::int64_t f = 4 * b2 * (x + 1) * (x + 1) + a2 * (2 * y - 1) * (2 * y - 1) - 4 * a2 * b2;
    if (f >= 0) --y;
    ++x;
  }
  // Steep part: one step down each time, and right when the midpoint to
  // the right lies inside.
  while (y >= 0) {
    quarter.push_back({static_cast<int>(x), static_cast<int>(y)});
    const std::int64_t g = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    if (g < 0) ++x;
    --y;
  }
  // A very flat ellipse can leave the flat part on the axis short of its
  // tip; run along the axis to reach it.
  for (int tip = quarter.back().dx + 1; tip <= a; ++tip) quarter.push_back({tip, 0});
  return quarter;
}

// A flat or thin ellipse is a straight run through the centre.
std::vector<PixelOffset> StraightOutline(int rx, int ry) {
  std::vector<PixelOffset> run;
  for (int dx = -rx; dx <= rx; ++dx) run.push_back({dx, 0});
  for (int dy = -ry; dy <= ry; ++dy) run.push_back({0, dy});
  return run;
}

// The parametric angle of an outline pixel, in [0, 2 pi).
double AngleOf(PixelOffset p, int rx, int ry) {
  return Wrap(std::atan2(-static_cast<double>(p.dy) * rx, static_cast<double>(p.dx) * ry));
}

// The arc of a straight (flat or thin) ellipse, sampled finely enough that
// neighbouring samples round to touching pixels.
std::vector<PixelOffset> StraightArc(int rx, int ry, double start, double sweep) {
  const int steps = static_cast<int>(std::ceil(sweep * std::max(rx, ry))) + 1;
  std::vector<PixelOffset> arc;
  for (int i = 0; i <= steps; ++i) {
    const double a = start + sweep * i / steps;
    arc.push_back({static_cast<int>(std::lround(rx * std::cos(a))),
                   static_cast<int>(std::lround(-ry * std::sin(a)))});
  }
  return arc;
}

// The index of the outline pixel whose angle is nearest to angle.
std::size_t NearestTo(const std::vector<double>& angles, double angle) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < angles.size(); ++i) {
    if (AngleBetween(angles[i], angle) < AngleBetween(angles[best], angle)) best = i;
  }
  return best;
}

}  // namespace

int VerticalRadius(int r) {
  return static_cast<int>(std::lround(static_cast<double>(r) * static_cast<double>(kCircleAspect)));
}

std::vector<PixelOffset> EllipseOutline(int rx, int ry) {
  rx = ClampRadius(rx);
  ry = ClampRadius(ry);
  if (rx == 0 || ry == 0) return StraightOutline(rx, ry);
  std::vector<PixelOffset> outline;
  for (const PixelOffset p : QuarterOutline(rx, ry)) {
    outline.push_back({p.dx, -p.dy});
    outline.push_back({-p.dx, -p.dy});
    outline.push_back({p.dx, p.dy});
    outline.push_back({-p.dx, p.dy});
  }
  return outline;
}

std::vector<PixelOffset> ArcOutline(int rx, int ry, double start, double end) {
  if (!std::isfinite(start) || !std::isfinite(end)) return {};
  rx = ClampRadius(rx);
  ry = ClampRadius(ry);
  const bool full_turn = std::abs(end - start) >= kTurn;
  const double from = Wrap(start);
  const double sweep = full_turn ? kTurn : Wrap(end - start);
  if (rx == 0 || ry == 0) return StraightArc(rx, ry, from, sweep);

  std::vector<PixelOffset> outline = EllipseOutline(rx, ry);
  if (full_turn) return outline;
  // Outline angles grow steadily round the ellipse, so the pixels inside
  // the sweep plus the two nearest its ends form one unbroken run.
  std::vector<double> angles;
  for (const PixelOffset p : outline) angles.push_back(AngleOf(p, rx, ry));
  const std::size_t first = NearestTo(angles, from);
  const std::size_t last = NearestTo(angles, from + sweep);
  std::vector<PixelOffset> arc;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (Wrap(angles[i] - from) <= sweep || i == first || i == last) arc.push_back(outline[i]);
  }
  return arc;
}

}  // namespace vlx
