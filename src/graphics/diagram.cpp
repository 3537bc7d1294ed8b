/*
 * Plays a list of drawing steps in order onto a graphics screen. Each step is a variant that
 * std::visit hands to the matching StepPlayer overload: shapes go to the screen, while labels go
 * to the caller's print function. Value labels are first turned into text from the caller's list
 * of numbers.
 */
#include "graphics/diagram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "numbers/number_format.h"
#include "numbers/significant_form.h"

namespace vlx {
namespace {

// "OUTPUT= ######.####" as "OUTPUT=" and one blank, then the number in the
// eleven columns left.
std::string SignificantLabel(std::string_view mask, double value) {
  // A mask without a number field gives npos, which min turns into the mask's length. In the
  // example the field starts at 8.
  const std::size_t field = std::min(mask.find_first_of("#.,"), mask.size());
  // The test for 0 keeps field - 1 from wrapping round when the mask opens with its number.
  const std::size_t text_end = field == 0 ? std::string_view::npos
                                          : mask.find_last_not_of(' ', field - 1);
  // One past the text's last character, plus one blank: "OUTPUT=" ends at index 6, so head is 8
  // and room is 19 - 8 = 11. Extra blanks before the field join the number's room.
  const std::size_t head = text_end == std::string_view::npos ? 0 : text_end + 2;
  const std::size_t room = mask.size() > head ? mask.size() - head : 0;
  const std::string number = std::isfinite(value) ? FittedNumber(value, room)
                                                  : std::string(kUndefinedText);
  const std::size_t pad = room > number.size() ? room - number.size() : 0;
  // head can exceed the mask by one when text runs to its end, hence the min; substr itself would
  // throw on such a start, not on a length.
  return std::string(mask.substr(0, std::min(head, mask.size()))) + std::string(pad, ' ') + number;
}

// The text of a value label: its value through its mask (or by its
// significant digits), then its suffix.
std::string ValueLabelText(const ValueLabelStep& label, const LabelValues& values) {
  // A field index past the end of the values becomes NaN, which a significant label shows as
  // kUndefinedText.
  const double value = label.field < values.size() ? values[label.field]
                                                  : std::numeric_limits<double>::quiet_NaN();
  const std::string number =
      label.significant ? SignificantLabel(label.mask, value) : FormatWithMask(label.mask, value);
  return number + std::string(label.suffix);
}

// Performs each kind of step: drawings on the screen, labels through print.
struct StepPlayer {
  // These are references, so a player must not outlive the call that builds it.
  GraphicsScreen& screen;
  const LabelPrinter& print;
  const LabelValues& values;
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
    // A step is played when its set shares at least one variant with the requested one; the others
    // are skipped without disturbing the order.
    if (step.variants.Overlaps(variant)) std::visit(player, step.step);
  }
}

}  // namespace vlx
