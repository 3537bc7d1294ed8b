// Degrees Fahrenheit to Celsius and back, the one conversion behind both
// menus' temperature screens, and the masks each screen shows it with: the
// electrical screen groups thousands, the electronics screen does not.
#pragma once

#include <string_view>

namespace vlx {

double CelsiusFromFahrenheit(double fahrenheit);
double FahrenheitFromCelsius(double celsius);

// The result lines of one screen, for each direction.
struct TemperatureMasks {
  std::string_view celsius;
  std::string_view fahrenheit;
};

inline constexpr TemperatureMasks kElectronicsTemperatureMasks = {
    "Centigrade temperature= ####.##", "Temperature= ####.##"};
inline constexpr TemperatureMasks kElectricalTemperatureMasks = {
    "Centigrade temperature= ####,.##", "Temperature= ####,.##"};

}  // namespace vlx
