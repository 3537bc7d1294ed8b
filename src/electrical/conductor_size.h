// Electrical menu item G: the smallest copper conductor for a current, for
// the THW and the TW groups of insulation types.
#pragma once

#include <string_view>

#include "toolkit/session.h"

namespace vlx {

// What each group's row shows above its largest rating, instead of a size.
inline constexpr std::string_view kThwLimitMessage = "665 Amps is Maximum in table";
inline constexpr std::string_view kTwLimitMessage = "560 Amps is Maximum in table";

Destination ConductorSizeTopic(Session& s);

}  // namespace vlx
