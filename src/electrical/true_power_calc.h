// Electrical item B's calculation: apparent power, true power and power
// factor of a load from its voltage, its current and either its power
// factor or its resistance.
#pragma once

#include <optional>
#include <string_view>

#include "numbers/entry_rule.h"

namespace vlx {

struct LoadEntries {
  double volts = 0;
  double amps = 0;
  double power_factor = 0;  // a fraction; 0 when not known
  double resistance = 0;    // ohms; taken only when the power factor is 0
};

inline constexpr EntryRule kLoadVoltsRule = kAboveZero;
inline constexpr EntryRule kLoadAmpsRule = kAboveZero;

struct PowerOfLoad {
  double apparent_power;        // volt-amperes
  double true_power;            // watts
  double power_factor_percent;  // 100 is a power factor of 1
};

// The result lines.
inline constexpr std::string_view kApparentPowerMask = "Apparent Power= ######,.###";
inline constexpr std::string_view kTruePowerMask = "True Power= ######,.###";
inline constexpr std::string_view kPowerFactorPercentMask = "Power Factor = ####,.##";

// The powers; nothing (the screen's "Entry Error") when the power factor is
// below 0.1 and no positive resistance was given. A power factor above 1, or
// a resistance that makes the true power exceed the apparent power, is taken
// as it is and shows above 100 percent.
std::optional<PowerOfLoad> PowerOfLoadFrom(const LoadEntries& load);

}  // namespace vlx
