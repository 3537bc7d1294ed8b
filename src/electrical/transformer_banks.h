// Electrical menu items O, P and Q: the three transformer banks, variants
// of one picture. They share the primary buses A, B, C, the secondary buses
// A, B, C with the grounded neutral, and three single-phase transformers
// with their cores, coils and terminals; each bank adds its own connections
// and labels.
#pragma once

#include "graphics/diagram.h"
#include "toolkit/session.h"

namespace vlx {

inline constexpr VariantSet kDeltaWyeBank = OnlyVariant(0);
inline constexpr VariantSet kDeltaDeltaBank = OnlyVariant(1);
inline constexpr VariantSet kOpenDeltaBank = OnlyVariant(2);

// The picture of one bank on the graphics screen, as its topic shows it.
void DrawTransformerBank(Session& s, VariantSet bank);

// The picture of one bank (a variant with no part of its own shows the
// shared picture alone); any key returns to the electrical menu.
Destination ShowTransformerBank(Session& s, VariantSet bank);

// O: delta primary, wye secondary, for power and lighting.
Destination DeltaWyeTopic(Session& s);
// P: delta on both sides, lighting across one secondary winding.
Destination DeltaDeltaTopic(Session& s);
// Q: two transformers in open delta.
Destination OpenDeltaTopic(Session& s);

}  // namespace vlx
