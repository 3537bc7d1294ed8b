/*
 * Plays a step list by sending each step to the StepPlayer overload for the type it holds. Shapes
 * and macros go straight to the screen, while labels go to the caller's printer, numbers being
 * formatted first. Both forms of PlayDiagram share this player, and the second filters the steps
 * by variant.
 */
#include "graphics/diagram.h"

#include <limits>

#include "numbers/number_format.h"

namespace vlx {
namespace {

// The text of a value label: its value through its mask, then its suffix.
std::string ValueLabelText(const ValueLabelStep& label, const LabelValues& values) {
  // The bounds check matters because span indexing is unchecked: with two values, field 2 becomes
  // NaN instead of reading past the end.
  const double value = label.field < values.size() ? values[label.field]
                                                  : std::numeric_limits<double>::quiet_NaN();
  return FormatWithMask(label.mask, value) + std::string(label.suffix);
}

// Performs each kind of step: drawings on the screen, labels through print.
struct StepPlayer {
  // These references borrow PlayDiagram's arguments, so a player must not outlive that call.
  GraphicsScreen& screen;
  const LabelPrinter& print;
  const LabelValues& values;
  // std::visit needs an overload for every alternative of DiagramStep; a new kind without one does
  // not compile.
  void operator()(const PointStep& s) const { screen.PlotPoint(s.x, s.y); }
  void operator()(const LineStep& s) const { screen.DrawLine(s.x1, s.y1, s.x2, s.y2, s.style); }
  void operator()(const CircleStep& s) const { screen.DrawCircle(s.x, s.y, s.r); }
  void operator()(const ArcStep& s) const { screen.DrawArc(s.x, s.y, s.r, s.start, s.end); }
  void operator()(const MacroStep& s) const { screen.RunDrawMacro(s.macro); }
  void operator()(const LabelStep& s) const { print(s.row, s.column, s.text); }
  void operator()(const ValueLabelStep& s) const {
    print(s.row, s.column, ValueLabelText(s, values));
  }
};

}  // namespace

void PlayDiagram(GraphicsScreen& screen, std::span<const DiagramStep> steps,
                 const LabelPrinter& print, const LabelValues& values) {
  const StepPlayer player{screen, print, values};
  for (const DiagramStep& step : steps) std::visit(player, step);
}

void PlayDiagram(GraphicsScreen& screen, std::span<const VariantStep> steps, VariantSet variant,
                 const LabelPrinter& print, const LabelValues& values) {
  const StepPlayer player{screen, print, values};
  for (const VariantStep& step : steps) {
    // Playing bits 2, a step tagged 3 runs (3 & 2 = 2) and one tagged 1 is skipped; an empty
    // variant plays nothing.
    if (step.variants.Overlaps(variant)) std::visit(player, step.step);
  }
}

}  // namespace vlx
