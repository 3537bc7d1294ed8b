/*
 * Brackets a picture between two switches of the console: entering points it at the surface,
 * leaving points it back at the text screen. DrawDiagram stops with the surface still attached, so
 * CloseDiagram or LeaveGraphics must follow it, as ShowDiagram does.
 */
#include "graphics/graphics_mode.h"

#include "toolkit/asking.h"

namespace vlx {
namespace {

// Labels go through the console, into its cells and cursor.
LabelPrinter ConsolePrinter(Session& s) {
  return [&s](int row, int column, std::string_view text) { s.PrintAt(row, column, text); };
}

}  // namespace

GraphicsScreen& EnterGraphics(Session& s) {
  if (!s.surface) s.surface = std::make_unique<GraphicsScreen>();
  // The cast is unchecked: s.surface must hold a GraphicsScreen whenever it is set.
  auto& screen = static_cast<GraphicsScreen&>(*s.surface);
  screen.Reset();
  s.console.AttachSurface(&screen);
  s.console.ClearScreen();
  return screen;
}

void LeaveGraphics(Session& s) {
  // Detached first, so that the clear acts on the text screen and not on the picture.
  s.console.AttachSurface(nullptr);
  s.console.ClearScreen();
}

void PlayDiagram(Session& s, GraphicsScreen& screen, std::span<const DiagramStep> steps) {
  vlx::PlayDiagram(screen, steps, ConsolePrinter(s));
}

void PlayDiagram(Session& s, GraphicsScreen& screen, std::span<const VariantStep> steps,
                 VariantSet variant, const LabelValues& values) {
  vlx::PlayDiagram(screen, steps, variant, ConsolePrinter(s), values);
}

void CloseDiagram(Session& s) {
  WaitForAnyKey(s);
  LeaveGraphics(s);
  // Set after the clear in LeaveGraphics, which therefore still uses the earlier colours.
  s.Use(Slot::TextFg, Slot::TextBg);
}

void DrawDiagram(Session& s, std::span<const VariantStep> steps, VariantSet variant,
                 const LabelValues& values) {
  GraphicsScreen& screen = EnterGraphics(s);
  PlayDiagram(s, screen, steps, variant, values);
}

Destination ShowDiagram(Session& s, std::span<const VariantStep> steps, VariantSet variant,
                        Destination next) {
  DrawDiagram(s, steps, variant);
  CloseDiagram(s);
  return next;
}

}  // namespace vlx
