// Electrical item G's calculation: the smallest copper conductor for a
// current, in each of two groups of insulation types, from the ampacity
// data of electrical/wire_ampacity.h.
#pragma once

#include <optional>
#include <string_view>

#include "numbers/entry_rule.h"

namespace vlx {

inline constexpr EntryRule kConductorAmpsRule = kAboveZero;

// A group of insulation types: its lookup, and what its row shows instead
// of a size above the group's largest rating.
struct InsulationGroup {
  std::optional<std::string_view> (*size_for_amps)(double amps);
  std::string_view limit_message;
};

extern const InsulationGroup kThwGroup;  // types RH, RHW, RUH, THW, THWN, XHHW
extern const InsulationGroup kTwGroup;   // types RUW, T, TW

// What a group's row shows for a current: a size as the table writes it
// (the TW group's gauges 8 to 1 begin with a blank), or the limit message.
struct ConductorAnswer {
  std::string_view text;
  bool is_size;
};

ConductorAnswer ConductorFor(const InsulationGroup& group, double amps);

}  // namespace vlx
