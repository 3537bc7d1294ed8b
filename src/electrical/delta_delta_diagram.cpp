/*
 * Passes the delta-delta bank to the routine that shows transformer banks.
 */
#include "electrical/delta_delta_diagram.h"

#include "electrical/transformer_bank_frame.h"

namespace vlx {

Destination DeltaDeltaTopic(Session& s) { return ShowTransformerBank(s, kDeltaDeltaBank); }

}  // namespace vlx
