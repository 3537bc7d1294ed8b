#include "electrical/transformer_banks.h"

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

// Delta-wye: three transformers connected delta on the primary
// and wye on the secondary, for power and lighting.
constexpr auto kDeltaWyeConnections = Steps({
    // Phase A to the top H1 and the middle H2.
    MacroStep{"BM100,32;" "R160;" "M+20,-10;" "L40 D96 R40;"},
    // Phase B to the middle H1 and the bottom H2.
    MacroStep{"BM140,72;" "R120;" "M+20,+10;" "L20 D96 R20;"},
    // Phase C to the top H2 and the bottom H1.
    MacroStep{"BM180,48;" "R80;" "M+20,+10;" "L60 D84 R60;"},
    CircleStep{100, 32, 4},
    CircleStep{140, 72, 4},
    CircleStep{400, 82, 3},  // the star point
    CircleStep{180, 48, 4},
    // Secondary A, B and C to the X1 terminals.
    MacroStep{"BM440,58;" "L80;"},
    MacroStep{"BM480,118;" "L120;"},
    MacroStep{"BM520,178;" "L160;"},
    // The neutral to the star point joining the three X3 terminals.
    MacroStep{"BM540,152;" "L160;" "M-20,-10;" "R40 U60 L40 R40 U60 L40;"},
    CircleStep{440, 58, 4},
    CircleStep{480, 118, 4},
    CircleStep{520, 178, 4},
    CircleStep{540, 152, 3},
    LabelStep{25, 24, "DELTA-WYE FOR POWER AND LIGHTING"},
});

// Delta-delta: three transformers connected delta on both sides,
// with lighting loads across one secondary winding.
constexpr auto kDeltaDeltaConnections = Steps({
    // Junction dots on the buses.
    CircleStep{100, 32, 4},
    CircleStep{140, 92, 4},
    CircleStep{180, 152, 4},
    CircleStep{440, 152, 4},
    CircleStep{480, 128, 4},
    CircleStep{520, 168, 4},
    CircleStep{540, 40, 4},
    // Phase A to the top H1 and the bottom H2.
    MacroStep{"BM100,32;" "R160;" "M+20,-10;" "L40 D156 R40;"},
    // Phase B to the middle H1 and the top H2.
    MacroStep{"BM140,92;" "R120;" "M+20,-10;" "L20 U24 R20;"},
    // Phase C to the bottom H1 and the middle H2.
    MacroStep{"BM180,152;" "R80;" "M+20,-10;" "L20 U24 R20;"},
    // The neutral to the top X2.
    MacroStep{"BM540,40;" "L180;"},
    // Secondary C to the bottom X1 and the middle X3.
    MacroStep{"BM520,168;" "L140;" "M-20,+10;" "R40 U96 L40;"},
    // Secondary B to the middle X1 and the top X3.
    MacroStep{"BM480,128;" "L100;" "M-20,-10;" "R20 U96 L20;"},
    // Secondary A to the bottom X3 and the top X1.
    MacroStep{"BM440,152;" "L60;" "M-20,-10;" "R30 U84 L30;"},
    // Two lamps across the load terminals.
    CircleStep{440, 80, 3},
    CircleStep{480, 100, 3},
    CircleStep{540, 80, 3},
    CircleStep{540, 100, 3},
    CircleStep{500, 80, 8},
    CircleStep{500, 100, 8},
    MacroStep{"BM440,80;" "R52;" "BM+16,-0;" "R32;"},
    MacroStep{"BM480,100;" "R12;" "BM+16,-0;" "R32;"},
    // The crosses inside the lamps.
    MacroStep{"BM488,74;" "F4;" "BM488,86;" "E4;"},
    MacroStep{"BM488,94;" "F4;" "BM488,106;" "E4;"},
    MacroStep{"BM512,74;" "G4;" "BM512,86;" "H4;"},
    MacroStep{"BM512,94;" "G4;" "BM512,106;" "H4;"},
    LabelStep{25, 23, "DELTA-DELTA FOR POWER AND LIGHTING"},
});

// Open delta: two transformers in open delta, the larger one
// also feeding the lighting loads; the third stays unconnected.
constexpr auto kOpenDeltaConnections = Steps({
    // Phase A to the top H1.
    MacroStep{"BM100,22;" "R180;"},
    // Phase B to the middle H1 and the top H2.
    MacroStep{"BM140,92;" "R120;" "M+20,-10;" "L40 U24 R40;"},
    // Phase C to the middle H2.
    MacroStep{"BM180,118;" "R100;"},
    CircleStep{100, 22, 4},
    CircleStep{140, 92, 4},
    CircleStep{180, 118, 4},
    // Secondary A to the top X1, and down to the lower lamp.
    MacroStep{"BM440,58;" "L80 R80 D102 R54;"},
    // Secondary B to the middle X1 and the top X3.
    MacroStep{"BM480,128;" "L100;" "M-20,-10;" "R40 U96 L40;"},
    // Secondary B to the upper lamp.
    MacroStep{"BM480,150;" "R14;"},
    // Secondary C to the middle X3.
    MacroStep{"BM520,82;" "L160;"},
    // The top X2 to the neutral, and on to both lamps.
    MacroStep{"BM360,40;" "R180 D110 L34 R34 D10 L34;"},
    CircleStep{440, 58, 4},
    CircleStep{480, 128, 4},
    CircleStep{520, 82, 4},
    CircleStep{540, 40, 4},
    CircleStep{440, 160, 3},
    CircleStep{480, 150, 3},
    CircleStep{540, 150, 3},
    CircleStep{540, 160, 3},
    CircleStep{500, 150, 6},
    CircleStep{500, 160, 6},
    LabelStep{25, 24, "OPEN DELTA FOR LIGHTING AND POWER"},
    LabelStep{20, 69, "LIGHTING"},
    LabelStep{4, 25, "* LARGER"},
    LabelStep{5, 25, "  XFMR"},
});

// The shared picture, then each bank's own part.
constexpr auto kBanks = JoinSteps(InVariants(kEveryVariant, kFrame),
                                  InVariants(kDeltaWyeBank, kDeltaWyeConnections),
                                  InVariants(kDeltaDeltaBank, kDeltaDeltaConnections),
                                  InVariants(kOpenDeltaBank, kOpenDeltaConnections));

}  // namespace

void DrawTransformerBank(Session& s, VariantSet bank) { DrawDiagram(s, kBanks, bank); }

Destination ShowTransformerBank(Session& s, VariantSet bank) {
  return ShowDiagram(s, kBanks, bank, Destination::ElectricalMenu);
}

Destination DeltaWyeTopic(Session& s) { return ShowTransformerBank(s, kDeltaWyeBank); }

Destination DeltaDeltaTopic(Session& s) { return ShowTransformerBank(s, kDeltaDeltaBank); }

Destination OpenDeltaTopic(Session& s) { return ShowTransformerBank(s, kOpenDeltaBank); }

}  // namespace vlx
