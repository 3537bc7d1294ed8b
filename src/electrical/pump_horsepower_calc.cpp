/*
 * Calculates pump horsepower and picks the result line that suits its size.
 */
#include "electrical/pump_horsepower_calc.h"

namespace vlx {

double RequiredPumpHorsepower(const PumpDuty& duty) {
  return duty.head_feet * duty.gallons_per_minute * duty.specific_gravity /
         (duty.efficiency * 3960);
}

std::string_view PumpHorsepowerMask(double horsepower) {
  // With three decimals a result such as 0.0004 would show as zero.
  return horsepower > 0.001 ? "Required Horsepower= #####,.###" : "Required Horsepower= .######";
}

}  // namespace vlx
