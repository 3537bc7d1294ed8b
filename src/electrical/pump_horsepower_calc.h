// Electrical item E's calculation: the shaft horsepower a pump needs for a
// flow, a head, a liquid's specific gravity and the pump's efficiency.
#pragma once

#include <string_view>

#include "numbers/entry_rule.h"

namespace vlx {

struct PumpDuty {
  double gallons_per_minute = 0;  // US gallons
  double head_feet = 0;
  double specific_gravity = 0;  // water is 1
  double efficiency = 0;
};

inline constexpr EntryRule kPumpFlowRule = kAboveZero;
inline constexpr EntryRule kPumpHeadRule = kAboveZero;
inline constexpr EntryRule kSpecificGravityRule = kAboveZero;
inline constexpr EntryRule kPumpEfficiencyRule = kFromATenthToOne;

// 3960 gallon-feet per minute of water make one horsepower; the divisor is
// at least 0.1 x 3960.
double RequiredPumpHorsepower(const PumpDuty& duty);

// The result line: results up to a thousandth of a horsepower get six decimals.
std::string_view PumpHorsepowerMask(double horsepower);

}  // namespace vlx
