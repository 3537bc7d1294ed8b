// A diagram as data: an ordered list of drawing steps and text labels,
// written as constexpr arrays, e.g.
//   constexpr DiagramStep kExample[] = {
//       CircleStep{220, 90, 60}, ArcStep{220, 90, 44, 0, 3.14},
//       MacroStep{"BM176,90;"}, LabelStep{1, 27, "TITLE"}};
// Labels are printed by the console (so they take part in its cursor and
// cell grid), hence they are handed back to the caller instead of drawn.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <variant>

#include "graphics/graphics_screen.h"

namespace vlx {

struct PointStep {
  int x;
  int y;
};

struct LineStep {
  int x1;
  int y1;
  int x2;
  int y2;
  LineStyle style = kSolidLine;
};

struct CircleStep {
  int x;
  int y;
  int r;
};

struct ArcStep {
  int x;
  int y;
  int r;
  double start;
  double end;
};

struct MacroStep {
  std::string_view macro;
};

// Text printed at row, column (1-based) of the character grid.
struct LabelStep {
  int row;
  int column;
  std::string_view text;
};

using DiagramStep = std::variant<PointStep, LineStep, CircleStep, ArcStep, MacroStep, LabelStep>;

// Performs one drawing step; a label is left alone.
void DrawStep(GraphicsScreen& screen, const DiagramStep& step);

// Performs every step in order, drawing steps on the screen and labels
// through print, so labels placed between drawing steps keep their place.
void PlayDiagram(GraphicsScreen& screen, std::span<const DiagramStep> steps,
                 const std::function<void(const LabelStep&)>& print);

}  // namespace vlx
