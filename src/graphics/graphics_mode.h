// Switching between the text screen and the graphics surface, and the
// life of a diagram: enter, draw and label, wait for any key, leave.
#pragma once

#include <span>

#include "graphics/diagram.h"
#include "graphics/graphics_screen.h"
#include "toolkit/session.h"

namespace vlx {

// The surface replaces the text screen, all background, pen at the centre.
// It is made on first use and kept by the session for the rest of the run.
GraphicsScreen& EnterGraphics(Session& s);
// The text screen replaces the surface, cleared in the colours in force.
void LeaveGraphics(Session& s);
// Performs the steps in order: drawing on the surface, labels through the
// console so that they take part in its cells and cursor.
void PlayDiagram(Session& s, GraphicsScreen& screen, std::span<const DiagramStep> steps);
// The same for the steps of variant alone, value labels showing values.
void PlayDiagram(Session& s, GraphicsScreen& screen, std::span<const VariantStep> steps,
                 VariantSet variant, const LabelValues& values = {});
// Waits for any key (thrown away), leaves graphics and sets TextFg on TextBg.
void CloseDiagram(Session& s);
// Enters graphics and plays the steps of variant: the picture a diagram
// screen shows while it waits for its key.
void DrawDiagram(Session& s, std::span<const VariantStep> steps, VariantSet variant,
                 const LabelValues& values = {});
// A whole diagram screen, one variant of a picture: enter, play its steps,
// close; then go to next.
Destination ShowDiagram(Session& s, std::span<const VariantStep> steps, VariantSet variant,
                        Destination next);

}  // namespace vlx
