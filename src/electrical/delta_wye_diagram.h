// Electrical menu item O: three transformers connected delta on the primary
// and wye on the secondary, for power and lighting.
#pragma once

#include "graphics/diagram_compose.h"
#include "toolkit/session.h"

namespace vlx {

Destination DeltaWyeTopic(Session& s);

// The bank's own connections and labels, drawn over the shared picture.
inline constexpr auto kDeltaWyeConnections = Steps({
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

}  // namespace vlx
