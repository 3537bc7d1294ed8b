// Electrical items C and D's calculations: the real power of a load, and
// the line current of a motor, for a single-phase and a three-phase supply.
// The two systems differ only in a factor and in their result lines.
#pragma once

#include <string_view>

#include "numbers/entry_rule.h"

namespace vlx {

inline constexpr double kWattsPerHorsepower = 746;
inline constexpr double kWattsPerKilowatt = 1000;

struct PhaseSystem {
  double factor;  // 1, or 1.732 for three phases
  std::string_view watts_mask;
  std::string_view kilowatts_mask;
  std::string_view amps_mask;
};

inline constexpr PhaseSystem kSinglePhase = {1, "Single Phase Watts= #########,",
                                             "Single Phase Kilowatts= ######,.###",
                                             "Single Phase Amps= #####,.###"};
inline constexpr PhaseSystem kThreePhase = {1.732, "Three Phase Watts= #########,",
                                            "Three Phase Kilowatts= ######,.###",
                                            "Three Phase Amps= #####,.###"};

// Item C: a load's voltage, current and power factor.
struct LoadOnSupply {
  double volts = 0;
  double amps = 0;
  double power_factor = 0;
};

// Item D: a motor's output in horsepower, its voltage, power factor and efficiency.
struct MotorOnSupply {
  double horsepower = 0;
  double volts = 0;
  double power_factor = 0;
  double efficiency = 0;
};

inline constexpr EntryRule kSupplyVoltsRule = kAboveZero;
inline constexpr EntryRule kLoadCurrentRule = kAboveZero;
inline constexpr EntryRule kMotorHorsepowerRule = kAboveZero;
// A power factor or an efficiency is taken from 0.1 to 1.
inline constexpr EntryRule kPhaseRatioRule = kFromATenthToOne;

struct PhaseWatts {
  double watts;
  double kilowatts;
};

PhaseWatts WattsOf(const PhaseSystem& system, const LoadOnSupply& load);
// The line current; every divisor is at least 0.1 x 0.1 x a positive voltage.
double LineAmpsOf(const PhaseSystem& system, const MotorOnSupply& motor);

}  // namespace vlx
