#include "graphics/graphics_mode.h"

#include "toolkit/asking.h"

namespace vlx {

GraphicsScreen& EnterGraphics(Session& s) {
  if (!s.surface) s.surface = std::make_unique<GraphicsScreen>();
  auto& screen = static_cast<GraphicsScreen&>(*s.surface);
  screen.Reset();
  s.console.AttachSurface(&screen);
  s.console.ClearScreen();
  return screen;
}

void LeaveGraphics(Session& s) {
  s.console.AttachSurface(nullptr);
  s.console.ClearScreen();
}

void PlayDiagram(Session& s, GraphicsScreen& screen, std::span<const DiagramStep> steps) {
  vlx::PlayDiagram(screen, steps,
                   [&s](const LabelStep& label) { s.PrintAt(label.row, label.column, label.text); });
}

void CloseDiagram(Session& s) {
  WaitForAnyKey(s);
  LeaveGraphics(s);
  s.Use(Slot::TextFg, Slot::TextBg);
}

Destination ShowDiagram(Session& s, std::span<const DiagramStep> steps, Destination next) {
  GraphicsScreen& screen = EnterGraphics(s);
  PlayDiagram(s, screen, steps);
  CloseDiagram(s);
  return next;
}

}  // namespace vlx
