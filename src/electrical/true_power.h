// Electrical menu item B: apparent power, true power and power factor of a
// load from its voltage, its current and either its power factor or its
// resistance.
#pragma once

#include <string_view>

#include "toolkit/session.h"

namespace vlx {

struct PowerOfLoad {
  double apparent_power;  // volt-amperes
  double true_power;      // watts
  double power_factor;    // a fraction: 1 is 100 percent
};

// The result lines; the power factor is shown in percent.
inline constexpr std::string_view kApparentPowerMask = "Apparent Power= ######,.###";
inline constexpr std::string_view kTruePowerMask = "True Power= ######,.###";
inline constexpr std::string_view kPowerFactorPercentMask = "Power Factor = ####,.##";

// The powers when the power factor is known.
PowerOfLoad PowerFromPowerFactor(double volts, double amps, double power_factor);
// The powers when the load's resistance is known; the power factor follows.
PowerOfLoad PowerFromResistance(double volts, double amps, double resistance);
// False when the power factor is below 0.1 and no positive resistance was given.
bool PowerEntriesUsable(double power_factor, double resistance);

Destination TruePowerTopic(Session& s);

}  // namespace vlx
