// The picture shared by the three transformer bank diagrams: the primary
// buses A, B, C, the secondary buses A, B, C with the grounded neutral, and
// three single-phase transformers with their cores, coils and terminals.
#pragma once

#include <span>

#include "graphics/diagram.h"
#include "graphics/graphics_screen.h"
#include "toolkit/session.h"

namespace vlx {

// Enters the graphics screen and draws the shared picture.
GraphicsScreen& TransformerBankFrame(Session& s);

// The shared picture, then one bank's own connections and labels; any key
// returns to the electrical menu.
Destination ShowTransformerBank(Session& s, std::span<const DiagramStep> connections);

}  // namespace vlx
