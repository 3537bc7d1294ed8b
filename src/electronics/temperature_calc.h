// Fahrenheit and Celsius, either way, and the masks of the two menus'
// temperature screens (the electrical one with thousands separators).
#pragma once

#include <string_view>

namespace vlx {

double CelsiusFromFahrenheit(double fahrenheit);
double FahrenheitFromCelsius(double celsius);

// The result lines of one menu's screen.
struct TemperatureMasks {
  std::string_view celsius;
  std::string_view fahrenheit;
};

inline constexpr TemperatureMasks kElectronicsTemperatureMasks = {
    "Centigrade temperature= ####.##", "Temperature= ####.##"};
inline constexpr TemperatureMasks kElectricalTemperatureMasks = {
    "Centigrade temperature= ####,.##", "Temperature= ####,.##"};

}  // namespace vlx
