/*
 * Pairs each insulation group's lookup with its limit message, so one function serves both groups.
 */
#include "electrical/conductor_size_calc.h"

#include "electrical/wire_ampacity.h"

namespace vlx {

const InsulationGroup kThwGroup = {SizeForAmpsThw, "665 Amps is Maximum in table"};
const InsulationGroup kTwGroup = {SizeForAmpsTw, "560 Amps is Maximum in table"};

ConductorAnswer ConductorFor(const InsulationGroup& group, double amps) {
  if (const std::optional<std::string_view> size = group.size_for_amps(amps)) {
    return {*size, true};
  }
  // Reached when the lookup has no size for the current.
  return {group.limit_message, false};
}

}  // namespace vlx
