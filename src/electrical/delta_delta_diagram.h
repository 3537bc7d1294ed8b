// Electrical menu item P: three transformers connected delta on both sides,
// with lighting loads across one secondary winding.
#pragma once

#include "graphics/diagram_compose.h"
#include "toolkit/session.h"

namespace vlx {

Destination DeltaDeltaTopic(Session& s);

// The bank's own connections and labels, drawn over the shared picture.
inline constexpr auto kDeltaDeltaConnections = Steps({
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

}  // namespace vlx
