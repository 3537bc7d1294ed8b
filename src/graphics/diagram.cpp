#include "graphics/diagram.h"

#include <cassert>
#include <limits>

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
  void operator()(const ValueLabelStep&) const {}
};

// Performs one step: a drawing on the screen, a label through print.
void PlayStep(GraphicsScreen& screen, const DiagramStep& step, const LabelPrinter& print,
              const LabelValues& values) {
  if (const auto* label = std::get_if<LabelStep>(&step)) {
    print(label->row, label->column, label->text);
  } else if (const auto* value = std::get_if<ValueLabelStep>(&step)) {
    print(value->row, value->column, ValueLabelText(*value, values));
  } else {
    DrawStep(screen, step);
  }
}

}  // namespace

void DrawStep(GraphicsScreen& screen, const DiagramStep& step) { std::visit(StepDrawer{screen}, step); }

std::string ValueLabelText(const ValueLabelStep& label, const LabelValues& values) {
  assert(values.format != nullptr);
  const double value = label.field < values.numbers.size()
                           ? values.numbers[label.field]
                           : std::numeric_limits<double>::quiet_NaN();
  return values.format(label.mask, value) + std::string(label.suffix);
}

void PlayDiagram(GraphicsScreen& screen, std::span<const DiagramStep> steps,
                 const LabelPrinter& print, const LabelValues& values) {
  for (const DiagramStep& step : steps) PlayStep(screen, step, print, values);
}

void PlayDiagram(GraphicsScreen& screen, std::span<const VariantStep> steps, VariantSet variant,
                 const LabelPrinter& print, const LabelValues& values) {
  for (const VariantStep& step : steps) {
    if (step.variants.Overlaps(variant)) PlayStep(screen, step.step, print, values);
  }
}

}  // namespace vlx
