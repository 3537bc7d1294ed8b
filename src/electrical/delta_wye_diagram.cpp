/*
 * Passes the delta-wye bank to the routine that shows transformer banks.
 */
#include "electrical/delta_wye_diagram.h"

#include "electrical/transformer_bank_frame.h"

namespace vlx {

Destination DeltaWyeTopic(Session& s) { return ShowTransformerBank(s, kDeltaWyeBank); }

}  // namespace vlx
