// Electronics items F to J: decibels, temperature, Ohm's law, resistors
// in parallel and the resonant frequency.
#include <array>

#include "commands/calculation_steps.h"
#include "commands/electronics_calculators.h"
#include "electronics/decibel.h"
#include "electronics/ohms_law.h"
#include "electronics/parallel_resistor.h"
#include "electronics/resonance.h"
#include "electronics/temperature_calc.h"

namespace vlx {
namespace {

// Decibels.

constexpr auto kDecibelResults = std::to_array<Result>({{"gain", "dB", "dB"}});

// The gain of a measured level over a reference; the screen takes only a
// reference above 0.
template <double (*decibels)(double, double)>
std::vector<Computed> Decibels(const Inputs& in) {
  const double reference = Positive(in, "reference");
  return {{"gain", decibels(reference, in.Get("measured")), kDecibelMask}};
}

constexpr auto kVoltageRatioParameters = std::to_array<Parameter>({
    {"reference", "V", "the reference voltage, above 0 (0.775 for dBm)"},
    {"measured", "V", "the measured voltage"},
});
constexpr auto kCurrentRatioParameters = std::to_array<Parameter>({
    {"reference", "A", "the reference current, above 0"},
    {"measured", "A", "the measured current"},
});
constexpr auto kPowerRatioParameters = std::to_array<Parameter>({
    {"reference", "W", "the reference power, above 0"},
    {"measured", "W", "the measured power"},
});

// Temperature.

constexpr std::string_view kDegreesF = "\u00B0F";
constexpr std::string_view kDegreesC = "\u00B0C";

constexpr auto kTemperatureParameters = std::to_array<Parameter>({
    {"f", kDegreesF, "degrees Fahrenheit, to convert to Celsius"},
    {"c", kDegreesC, "degrees Celsius, to convert to Fahrenheit"},
});
constexpr auto kTemperatureResults = std::to_array<Result>({
    {"c", kDegreesC, kDegreesC},
    {"f", kDegreesF, kDegreesF},
});

// Either direction, with the masks of one menu's screen.
template <const TemperatureMasks& masks>
std::vector<Computed> Temperature(const Inputs& in) {
  RequireOneForm(in, "f", "c", "f or c");
  if (in.Has("f")) return {{"c", CelsiusFromFahrenheit(in.Get("f")), masks.celsius}};
  if (!in.Has("c")) Refuse("give f or c");
  return {{"f", FahrenheitFromCelsius(in.Get("c")), masks.fahrenheit}};
}

// D.C. Ohm's law.

constexpr auto kOhmsLawParameters = std::to_array<Parameter>({
    {"volts", "V", "the voltage; give any two of the four"},
    {"amps", "A", "the current"},
    {"ohms", "ohm", "the resistance"},
    {"watts", "W", "the power"},
});
constexpr auto kOhmsLawResults = std::to_array<Result>({
    {"volts", "V", "V"},
    {"amps", "A", "A"},
    {"ohms", "ohm", "ohm", 0, true},
    {"watts", "W", "W"},
});

// The result printed on each of the screen's rows.
constexpr std::array<std::pair<int, std::string_view>, 4> kOhmsLawRows = {{
    {kOhmsLawVoltsRow, "volts"},
    {kOhmsLawAmpsRow, "amps"},
    {kOhmsLawOhmsRow, "ohms"},
    {kOhmsLawWattsRow, "watts"},
}};

std::vector<Computed> OhmsLaw(const Inputs& in) {
  OhmsLawValues values{GivenOrZero(in, "volts"), GivenOrZero(in, "amps"), GivenOrZero(in, "ohms"),
                       GivenOrZero(in, "watts")};
  if (!OhmsLawEntryUsable(values)) {
    Refuse("give exactly two of volts, amps, ohms and watts, both above 0");
  }
  const std::vector<OhmsLawPrint> prints = SolveOhmsLaw(values);
  std::vector<Computed> results;
  // Each row shows the last value printed on it.
  for (const auto& [row, name] : kOhmsLawRows) {
    for (const OhmsLawPrint& print : prints) {
      if (print.row != row) continue;
      if (results.empty() || results.back().name != name) results.push_back({name, 0, {}});
      results.back().screen_value = print.value;
      results.back().mask = print.mask;
    }
  }
  return results;
}

// Resistors in parallel.

constexpr auto kParallelParameters = std::to_array<Parameter>({
    {"r", "ohm", "a resistor; give two to sixteen (r=100 r=220)", true},
});
constexpr auto kParallelResults = std::to_array<Result>({{"total", "ohm", "ohm", 0, true}});

std::vector<Computed> Parallel(const Inputs& in) {
  const std::vector<double> resistors = in.All("r");
  if (resistors.size() < 2) Refuse("give at least two r values (r=100 r=220)");
  if (resistors.size() > kMaxParallelResistors) Refuse("give at most 16 r values");
  double total = 0;
  for (std::size_t k = 0; k < resistors.size(); ++k) {
    if (!(resistors[k] > 0)) Refuse("r must be above 0");
    total = k == 0 ? resistors[k] : AddParallel(total, resistors[k]);
  }
  return {{"total", total, kParallelTotalMask}};
}

// Resonant frequency.

constexpr auto kResonanceParameters = std::to_array<Parameter>({
    {"l", "H", "the inductance"},
    {"c", "F", "the capacitance"},
});
constexpr auto kResonanceResults = std::to_array<Result>({{"frequency", "Hz", "Hz"}});

std::vector<Computed> Resonance(const Inputs& in) {
  return {{"frequency", ResonantHzFromEntries(in.Get("c", kMicro), in.Get("l", kMicro)),
           kResonantHzMask}};
}

const auto kBasicCalculators = std::to_array<Calculator>({
    {"db-voltage", "Decibels of a voltage ratio", CalculatorMenu::Electronics, 'F',
     kVoltageRatioParameters, kDecibelResults, Decibels<DecibelsFromLevels>},
    {"db-current", "Decibels of a current ratio", CalculatorMenu::Electronics, 'F',
     kCurrentRatioParameters, kDecibelResults, Decibels<DecibelsFromLevels>},
    {"db-power", "Decibels of a power ratio", CalculatorMenu::Electronics, 'F',
     kPowerRatioParameters, kDecibelResults, Decibels<DecibelsFromPowers>},
    {"temperature", "Degrees Fahrenheit to Celsius, or Celsius to Fahrenheit",
     CalculatorMenu::Electronics, 'G', kTemperatureParameters, kTemperatureResults,
     Temperature<kElectronicsTemperatureMasks>},
    {"ohms", "D.C. Ohm's law from any two of volts, amps, ohms, watts", CalculatorMenu::Electronics,
     'H', kOhmsLawParameters, kOhmsLawResults, OhmsLaw},
    {"parallel", "Resistors in parallel", CalculatorMenu::Electronics, 'I', kParallelParameters,
     kParallelResults, Parallel},
    {"resonance", "Resonant frequency of an inductance and a capacitance",
     CalculatorMenu::Electronics, 'J', kResonanceParameters, kResonanceResults, Resonance},
});

const Calculator kElectricalTemperature = {
    "temperature-electrical",
    "Degrees Fahrenheit to Celsius, or back, with the electrical screen's thousands separators",
    CalculatorMenu::Electrical,
    'A',
    kTemperatureParameters,
    kTemperatureResults,
    Temperature<kElectricalTemperatureMasks>};

}  // namespace

std::span<const Calculator> BasicCalculators() { return kBasicCalculators; }

const Calculator& ElectricalMenuTemperature() { return kElectricalTemperature; }

}  // namespace vlx
