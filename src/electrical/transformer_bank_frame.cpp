#include "electrical/transformer_bank_frame.h"

#include "electrical/delta_delta_diagram.h"
#include "electrical/delta_wye_diagram.h"
#include "electrical/open_delta_diagram.h"
#include "graphics/diagram_compose.h"
#include "graphics/graphics_mode.h"

namespace vlx {
namespace {

// A terminal: a small circle of radius 4.
constexpr CircleStep Terminal(int x, int y) { return {x, y, 4}; }
// One turn of a coil: the left half of a circle of radius 6.
constexpr ArcStep Turn(int x, int y) { return {x, y, 6, 1.57, 4.71}; }

constexpr auto kFrame = Steps({
    // Cores: inner lines drawn up, outer lines drawn down.
    MacroStep{"BM316,180;" "U40;" "BM316,120;" "U40;" "BM316,60;" "U40;"},
    MacroStep{"BM324,20;" "D40;" "BM324,80;" "D40;" "BM324,140;" "D40;"},
    // Phase buses, each two pixels wide.
    MacroStep{"BM100,180;" "U160 R1 D160 L1;"},
    MacroStep{"BM140,180;" "U160 R1 D160 L1;"},
    MacroStep{"BM180,180;" "U160 R1 D160 L1;"},
    MacroStep{"BM440,180;" "U160 R1 D160 L1;"},
    MacroStep{"BM480,180;" "U160 R1 D160 L1;"},
    MacroStep{"BM520,180;" "U160 R1 D160 L1;"},
    // The neutral bus and its ground symbol.
    MacroStep{"BM540,180;" "L6 R12 L6 U160;"},
    MacroStep{"BM536,182;" "R8;" "BM538,184;" "R4;"},
    // Primary leads, H1 and H2 of the top, middle and bottom transformer.
    MacroStep{"BM280,22;" "R32;"},
    MacroStep{"BM280,58;" "R32;"},
    MacroStep{"BM280,82;" "R32;"},
    MacroStep{"BM280,118;" "R32;"},
    MacroStep{"BM280,142;" "R32;"},
    MacroStep{"BM280,178;" "R32;"},
    // Secondary leads, X3, X2 and X1 of each transformer.
    MacroStep{"BM360,22;" "L26;"},
    MacroStep{"BM360,40;" "L26;"},
    MacroStep{"BM360,58;" "L26;"},
    MacroStep{"BM360,82;" "L26;"},
    MacroStep{"BM360,100;" "L26;"},
    MacroStep{"BM360,118;" "L26;"},
    MacroStep{"BM360,142;" "L26;"},
    MacroStep{"BM360,160;" "L26;"},
    MacroStep{"BM360,178;" "L26;"},
    // Terminals at the ends of the leads.
    Terminal(280, 22), Terminal(280, 58), Terminal(280, 82),
    Terminal(280, 118), Terminal(280, 142), Terminal(280, 178),
    Terminal(360, 22), Terminal(360, 40), Terminal(360, 58),
    Terminal(360, 82), Terminal(360, 100), Terminal(360, 118),
    Terminal(360, 142), Terminal(360, 160), Terminal(360, 178),
    // Coils, primary then secondary, for the top, middle and bottom transformer.
    Turn(312, 25), Turn(312, 31), Turn(312, 37), Turn(312, 43), Turn(312, 49), Turn(312, 55),
    Turn(334, 25), Turn(334, 31), Turn(334, 37), Turn(334, 43), Turn(334, 49), Turn(334, 55),
    Turn(312, 85), Turn(312, 91), Turn(312, 97), Turn(312, 103), Turn(312, 109), Turn(312, 115),
    Turn(334, 85), Turn(334, 91), Turn(334, 97), Turn(334, 103), Turn(334, 109), Turn(334, 115),
    Turn(312, 145), Turn(312, 151), Turn(312, 157), Turn(312, 163), Turn(312, 169), Turn(312, 175),
    Turn(334, 145), Turn(334, 151), Turn(334, 157), Turn(334, 163), Turn(334, 169), Turn(334, 175),
    // Bus and terminal names.
    LabelStep{2, 13, "A"},
    LabelStep{2, 18, "B"},
    LabelStep{2, 23, "C"},
    LabelStep{1, 15, "PRIMARY"},
    LabelStep{2, 55, "A"},
    LabelStep{2, 60, "B"},
    LabelStep{2, 65, "C"},
    LabelStep{1, 57, "SECONDARY"},
    LabelStep{2, 68, "N"},
    LabelStep{2, 37, "H1"},
    LabelStep{9, 37, "H2"},
    LabelStep{10, 37, "H1"},
    LabelStep{16, 37, "H2"},
    LabelStep{17, 37, "H1"},
    LabelStep{24, 37, "H2"},
    LabelStep{4, 43, "X3"},
    LabelStep{5, 43, "X2"},
    LabelStep{7, 43, "X1"},
    LabelStep{10, 43, "X3"},
    LabelStep{12, 43, "X2"},
    LabelStep{14, 43, "X1"},
    LabelStep{19, 43, "X3"},
    LabelStep{20, 43, "X2"},
    LabelStep{22, 43, "X1"},
});

// The shared picture, then each bank's own part.
constexpr auto kBanks = JoinSteps(InVariants(kEveryVariant, kFrame),
                                  InVariants(kDeltaWyeBank, kDeltaWyeConnections),
                                  InVariants(kDeltaDeltaBank, kDeltaDeltaConnections),
                                  InVariants(kOpenDeltaBank, kOpenDeltaConnections));

}  // namespace

Destination ShowTransformerBank(Session& s, VariantSet bank) {
  return ShowDiagram(s, kBanks, bank, Destination::ElectricalMenu);
}

}  // namespace vlx
