// Test helpers for looking at the graphics surface as a set of lit points.
#pragma once

#include <set>
#include <utility>

#include "graphics/graphics_screen.h"

namespace vlx::testing {

using Point = std::pair<int, int>;
using PointSet = std::set<Point>;

// Every foreground pixel of the surface as (x, y).
inline PointSet LitPixels(const GraphicsScreen& screen) {
  PointSet lit;
  for (int y = 0; y < kPixelHeight; ++y) {
    for (int x = 0; x < kPixelWidth; ++x) {
      if (screen.PixelAt(x, y)) lit.insert({x, y});
    }
  }
  return lit;
}

// Whether every point can be reached from every other through points that
// touch side or corner.
inline bool EightConnected(const PointSet& points) {
  if (points.empty()) return true;
  PointSet reached{*points.begin()};
  std::set<Point> frontier = reached;
  while (!frontier.empty()) {
    std::set<Point> next;
    for (const auto& [x, y] : frontier) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const Point p{x + dx, y + dy};
          if (points.count(p) && !reached.count(p)) {
            reached.insert(p);
            next.insert(p);
          }
        }
      }
    }
    frontier = std::move(next);
  }
  return reached.size() == points.size();
}

}  // namespace vlx::testing
