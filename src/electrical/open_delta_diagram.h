// Electrical menu item Q: two transformers in open delta, the larger one
// also feeding the lighting loads; the third stays unconnected.
#pragma once

#include "graphics/diagram_compose.h"
#include "toolkit/session.h"

namespace vlx {

Destination OpenDeltaTopic(Session& s);

// The bank's own connections and labels, drawn over the shared picture.
inline constexpr auto kOpenDeltaConnections = Steps({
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

}  // namespace vlx
