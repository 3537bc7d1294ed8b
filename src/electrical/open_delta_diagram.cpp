/*
 * Passes kOpenDeltaBank to the shared transformer-bank display and returns the destination it
 * yields.
 */
#include "electrical/open_delta_diagram.h"

#include "electrical/transformer_bank_frame.h"

namespace vlx {

Destination OpenDeltaTopic(Session& s) { return ShowTransformerBank(s, kOpenDeltaBank); }

}  // namespace vlx
