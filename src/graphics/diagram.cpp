#include "graphics/diagram.h"

namespace vlx {
namespace {

// Turns each kind of drawing step into its screen operation.
struct StepDrawer {
  GraphicsScreen& screen;
  void operator()(const PointStep& s) const { screen.PlotPoint(s.x, s.y); }
  void operator()(const LineStep& s) const { screen.DrawLine(s.x1, s.y1, s.x2, s.y2, s.style); }
  void operator()(const CircleStep& s) const { screen.DrawCircle(s.x, s.y, s.r); }
  void operator()(const ArcStep& s) const { screen.DrawArc(s.x, s.y, s.r, s.start, s.end); }
  void operator()(const MacroStep& s) const { screen.RunDrawMacro(s.macro); }
  void operator()(const LabelStep&) const {}
};

}  // namespace

void DrawStep(GraphicsScreen& screen, const DiagramStep& step) { std::visit(StepDrawer{screen}, step); }

void PlayDiagram(GraphicsScreen& screen, std::span<const DiagramStep> steps,
                 const std::function<void(const LabelStep&)>& print) {
  for (const DiagramStep& step : steps) {
    if (const auto* label = std::get_if<LabelStep>(&step)) {
      print(*label);
    } else {
      DrawStep(screen, step);
    }
  }
}

}  // namespace vlx
