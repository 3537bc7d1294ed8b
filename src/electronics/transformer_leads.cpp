#include "electronics/transformer_leads.h"

#include <array>

#include "graphics/diagram_compose.h"
#include "graphics/graphics_mode.h"

namespace vlx {
namespace {

// A winding: Turns left-half arcs of radius 6 whose centres lie 6 pixels
// apart, from top_y down.
template <std::size_t Turns>
constexpr std::array<DiagramStep, Turns> Winding(int x, int top_y) {
  return ArcRun<Turns>(ArcStep{x, top_y, 6, 1.57, 4.71}, 0, 6);
}

// One draw macro call.
constexpr std::array<DiagramStep, 1> Macro(std::string_view commands) {
  return {MacroStep{commands}};
}

constexpr auto kTransformerLeadDiagram = JoinSteps(
    // The core: two vertical lines, x 250 and 260, y 20 to 180.
    Macro("BM250,20;D160;BM+10,-0;U160;"),
    // The primary, leads from x 200 in to the winding at x 240.
    Macro("BM200,60;R40 D16;"), Winding<8>(240, 79), Macro("BM240,124;D16 L40;"),
    // Secondary 1.
    Macro("BM340,23;L66;"), Winding<3>(274, 26), Macro("BM274,41;R66;"),
    // Secondary 2, centre-tapped.
    Macro("BM340,50;L66;"), Winding<8>(274, 53), Macro("BM274,98;R66;BM274,74;R66;"),
    // Secondary 3, centre-tapped.
    Macro("BM340,113;L66;"), Winding<4>(274, 116), Macro("BM274,137;R66;BM274,125;R66;"),
    // Secondary 4, centre-tapped; its top lead and tap come after the winding.
    Winding<4>(274, 155), Macro("BM274,152;R66;BM274,164;R66;"), Macro("BM274,176;R66;"),
    // The labels, written over the lines: the taps of secondaries 3 and 4
    // keep only the piece left of their labels.
    Steps({
        LabelStep{13, 5, "POWER TRANSFORMER"},
        LabelStep{2, 37, "YELLOW"},
        LabelStep{5, 37, "YELLOW"},
        LabelStep{8, 37, "RED"},
        LabelStep{9, 37, "YELLOW/RED"},
        LabelStep{12, 37, "RED"},
        LabelStep{14, 37, "GREEN"},
        LabelStep{16, 37, "GREEN/YELLOW"},
        LabelStep{17, 37, "GREEN"},
        LabelStep{19, 37, "BROWN"},
        LabelStep{21, 37, "BROWN/YELLOW"},
        LabelStep{22, 37, "BROWN"},
        LabelStep{4, 52, "Filament of Rectifier tube or"},
        LabelStep{5, 52, "low voltage for solid state."},
        LabelStep{8, 52, "High voltage of tube ckt. or"},
        LabelStep{9, 52, "low voltage for solid state."},
        LabelStep{15, 52, "Filament No.1 of tube ckt. or"},
        LabelStep{16, 52, "low voltage of solid state."},
        LabelStep{20, 52, "Filament No.2 of tube ckt. or"},
        LabelStep{21, 52, "low voltage of solid state."},
        LabelStep{7, 26, "BLACK"},
        LabelStep{19, 26, "BLACK"},
    }));

}  // namespace

void DrawTransformerLeads(Session& s) {
  GraphicsScreen& screen = EnterGraphics(s);
  PlayDiagram(s, screen, kTransformerLeadDiagram);
  s.console.MoveCursor(25, 79);
  s.console.SetCursorVisible(false);
}

Destination TransformerLeadsTopic(Session& s) {
  DrawTransformerLeads(s);
  CloseDiagram(s);
  return Destination::ElectronicsMenu;
}

}  // namespace vlx
