/*
 * Two inverse linear conversions: 212 F gives 180 / 1.8 = 100 C.
 */
#include "electronics/temperature_calc.h"

namespace vlx {

double CelsiusFromFahrenheit(double fahrenheit) { return (fahrenheit - 32) / 1.8; }

double FahrenheitFromCelsius(double celsius) { return 32 + celsius * 1.8; }

}  // namespace vlx
