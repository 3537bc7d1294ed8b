// A diagram as data: an ordered list of drawing steps and text labels,
// written as constexpr arrays, e.g.
//   constexpr DiagramStep kExample[] = {
//       CircleStep{220, 90, 60}, ArcStep{220, 90, 44, 0, 3.14},
//       MacroStep{"BM176,90;"}, LabelStep{1, 27, "TITLE"}};
// Labels are printed by the console (so they take part in its cursor and
// cell grid), hence they are handed back to the caller instead of drawn.
//
// Pictures that come in variants (the two modes of a circuit, the pads of
// one family) are one list of VariantSteps: every step and label carries
// the set of variants it belongs to, and playing the list for one variant
// performs just its steps, in list order.
#pragma once

#include <cstddef>
#include <cstdint>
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

// A number printed at row, column: value number `field` of the values the
// diagram is played with, written through mask, with suffix after it. A
// significant label keeps the mask's text before the field and writes the
// number with four significant digits, right-aligned in the room the rest
// of the mask leaves (its blanks and its field), for values no screen
// rounds, as those of a circuit built from given parts.
struct ValueLabelStep {
  int row;
  int column;
  std::string_view mask;
  std::size_t field;
  std::string_view suffix = {};
  bool significant = false;
};

using DiagramStep =
    std::variant<PointStep, LineStep, CircleStep, ArcStep, MacroStep, LabelStep, ValueLabelStep>;

// The variants of one picture that a step belongs to, one bit each.
struct VariantSet {
  std::uint32_t bits = 0;

  constexpr VariantSet operator|(VariantSet other) const { return {bits | other.bits}; }
  // Whether the two sets have a variant in common.
  constexpr bool Overlaps(VariantSet other) const { return (bits & other.bits) != 0; }
};

inline constexpr VariantSet kEveryVariant{~std::uint32_t{0}};

// The set holding only variant number index (0-31).
constexpr VariantSet OnlyVariant(int index) { return {std::uint32_t{1} << index}; }

struct VariantStep {
  VariantSet variants;
  DiagramStep step;
};

// What value labels show, by field, each written through its label's mask.
// A field beyond the numbers shows as undefined.
using LabelValues = std::span<const double>;

// Prints a label's text at row, column of the character grid.
using LabelPrinter = std::function<void(int row, int column, std::string_view text)>;

// Performs every step in order, drawing steps on the screen and labels
// through print, so labels placed between drawing steps keep their place.
void PlayDiagram(GraphicsScreen& screen, std::span<const DiagramStep> steps,
                 const LabelPrinter& print, const LabelValues& values = {});

// The same for the steps of variant alone.
void PlayDiagram(GraphicsScreen& screen, std::span<const VariantStep> steps, VariantSet variant,
                 const LabelPrinter& print, const LabelValues& values = {});

}  // namespace vlx
