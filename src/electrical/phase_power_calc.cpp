/*
 * Works out real power from a load's entries and line current from a motor's, with system.factor
 * as the only difference between the supplies.
 */
#include "electrical/phase_power_calc.h"

namespace vlx {

PhaseWatts WattsOf(const PhaseSystem& system, const LoadOnSupply& load) {
  const double watts = load.amps * load.volts * load.power_factor * system.factor;
  return {watts, watts / kWattsPerKilowatt};
}

double LineAmpsOf(const PhaseSystem& system, const MotorOnSupply& motor) {
  // Horsepower is the motor's output, so dividing by efficiency turns it into electrical input.
  return motor.horsepower * kWattsPerHorsepower /
         (motor.efficiency * motor.volts * motor.power_factor * system.factor);
}

}  // namespace vlx
