// Electronics items F to J: decibels, temperature, Ohm's law, resistors
// in parallel and the resonant frequency.
#include <array>

#include "commands/calculation_steps.h"
#include "commands/electronics_calculators.h"
#include "electronics/decibel_calc.h"
#include "electronics/ohms_law_calc.h"
#include "electronics/parallel_resistor_calc.h"
#include "electronics/resonance_calc.h"
#include "electronics/temperature_calc.h"

namespace vlx {
namespace {

// Decibels.

enum class DecibelIn { reference, measured };
enum class DecibelOut { gain };

constexpr auto kDecibelResults = ResultsOf<DecibelOut>({{DecibelOut::gain, {"gain", "dB", "dB"}}});

// The gain of a measured level over a reference; the screen takes only a
// reference above 0.
template <double (*decibels)(double, double)>
Results<DecibelOut> Decibels(const Given<DecibelIn>& in) {
  const double reference =
      Checked(in, DecibelIn::reference, DecibelReferenceAccepted, "above 0");
  // The reference goes first and the measured value second; both are doubles, so a swap would
  // still compile and turn the sign of the gain round. The formula is a template argument because
  // a tenfold ratio is 20 dB between voltages or currents but 10 dB between powers.
  return {{DecibelOut::gain, decibels(reference, in.Get(DecibelIn::measured)), kDecibelMask}};
}

// The three ratio tables key the same two DecibelIn values and differ in unit and wording alone,
// which lets one Decibels template read any of them.
constexpr auto kVoltageRatioParameters = Parameters<DecibelIn>({
    {DecibelIn::reference, {"reference", "V", "the reference voltage, above 0 (0.775 for dBm)"}},
    {DecibelIn::measured, {"measured", "V", "the measured voltage"}},
});
constexpr auto kCurrentRatioParameters = Parameters<DecibelIn>({
    {DecibelIn::reference, {"reference", "A", "the reference current, above 0"}},
    {DecibelIn::measured, {"measured", "A", "the measured current"}},
});
constexpr auto kPowerRatioParameters = Parameters<DecibelIn>({
    {DecibelIn::reference, {"reference", "W", "the reference power, above 0"}},
    {DecibelIn::measured, {"measured", "W", "the measured power"}},
});

// Temperature.

constexpr std::string_view kDegreesF = "\u00B0F";
constexpr std::string_view kDegreesC = "\u00B0C";

enum class TemperatureIn { f, c };
enum class TemperatureOut { c, f };

constexpr auto kTemperatureParameters = Parameters<TemperatureIn>({
    {TemperatureIn::f, {"f", kDegreesF, "degrees Fahrenheit, to convert to Celsius"}},
    {TemperatureIn::c, {"c", kDegreesC, "degrees Celsius, to convert to Fahrenheit"}},
});
constexpr auto kTemperatureResults = ResultsOf<TemperatureOut>({
    {TemperatureOut::c, {"c", kDegreesC, kDegreesC}},
    {TemperatureOut::f, {"f", kDegreesF, kDegreesF}},
});

// Either direction, with the masks of one menu's screen.
template <const TemperatureMasks& masks>
Results<TemperatureOut> Temperature(const Given<TemperatureIn>& in) {
  using In = TemperatureIn;
  RequireOneForm(in, In::f, In::c, "f or c");
  // The parameter given picks the direction: f=212 gives a c of 100, and c=100 gives an f of 212.
  if (in.Has(In::f)) {
    return {{TemperatureOut::c, CelsiusFromFahrenheit(in.Get(In::f)), masks.celsius}};
  }
  // An f has already returned above, so what is left is c or nothing, and nothing must be refused
  // before c is read below.
  if (!in.Has(In::c)) Refuse("give f or c");
  return {{TemperatureOut::f, FahrenheitFromCelsius(in.Get(In::c)), masks.fahrenheit}};
}

// D.C. Ohm's law.

// The four quantities as parameters; the results are the calculation's own
// OhmsLawQuantity.
enum class OhmsLawIn { volts, amps, ohms, watts };

constexpr auto kOhmsLawParameters = Parameters<OhmsLawIn>({
    {OhmsLawIn::volts, {"volts", "V", "the voltage; give any two of the four"}},
    {OhmsLawIn::amps, {"amps", "A", "the current"}},
    {OhmsLawIn::ohms, {"ohms", "ohm", "the resistance"}},
    {OhmsLawIn::watts, {"watts", "W", "the power"}},
});
// The ohms row has two fields more than the others: no scaling between the shown and the SI unit,
// and the mark of a resistance, for which the answer also looks up standard values.
constexpr auto kOhmsLawResults = ResultsOf<OhmsLawQuantity>({
    {OhmsLawQuantity::Volts, {"volts", "V", "V"}},
    {OhmsLawQuantity::Amps, {"amps", "A", "A"}},
    {OhmsLawQuantity::Ohms, {"ohms", "ohm", "ohm", 0, true}},
    {OhmsLawQuantity::Watts, {"watts", "W", "W"}},
});

Results<OhmsLawQuantity> OhmsLaw(const Given<OhmsLawIn>& in) {
  using In = OhmsLawIn;
  // Zero stands for a quantity not given, which works because a usable entry must be above 0. The
  // values are filled by position, so they must stay in the order volts, amps, ohms, watts.
  OhmsLawValues values{GivenOrZero(in, In::volts), GivenOrZero(in, In::amps),
                       GivenOrZero(in, In::ohms), GivenOrZero(in, In::watts)};
  // This has to pass before anything is solved. With volts=12 and ohms=6 the entry is usable, and
  // the answers are 2 A and 24 W.
  if (!OhmsLawEntryUsable(values)) {
    Refuse("give exactly two of volts, amps, ohms and watts, both above 0");
  }
  Results<OhmsLawQuantity> results;
  for (const auto& answer : SolveOhmsLaw(values).answers) {
    // The solver's answers are optional slots; the empty ones are passed over.
    if (answer) results.push_back({answer->quantity, answer->value, answer->mask});
  }
  return results;
}

// Resistors in parallel.

enum class ParallelIn { r };
enum class ParallelOut { total };

constexpr auto kParallelParameters = Parameters<ParallelIn>({
    {ParallelIn::r, {"r", "ohm", "a resistor; give two to sixteen (r=100 r=220)", true}},
});
constexpr auto kParallelResults =
    ResultsOf<ParallelOut>({{ParallelOut::total, {"total", "ohm", "ohm", 0, true}}});

Results<ParallelOut> Parallel(const Given<ParallelIn>& in) {
  const std::vector<double> resistors = in.All(ParallelIn::r);
  // Checked before the loop, so the total below starts from a real resistor.
  if (resistors.size() < 2) Refuse("give at least two r values (r=100 r=220)");
  // The text spells out 16, so it must change along with kMaxParallelResistors.
  if (resistors.size() > kMaxParallelResistors) Refuse("give at most 16 r values");
  double total = 0;
  for (std::size_t k = 0; k < resistors.size(); ++k) {
    if (ParallelEntryEndsList(resistors[k])) Refuse("r must be above 0");
    // The first resistor seeds the total, as combining it with the starting 0 would leave a short
    // circuit of 0 ohm. For r=100 r=220 the total goes from 100 to 100 * 220 / 320 = 68.75.
    total = k == 0 ? resistors[k] : AddParallel(total, resistors[k]);
  }
  return {{ParallelOut::total, total, kParallelTotalMask}};
}

// Resonant frequency.

enum class ResonanceIn { l, c };
enum class ResonanceOut { frequency };

constexpr auto kResonanceParameters = Parameters<ResonanceIn>({
    {ResonanceIn::l, {"l", "H", "the inductance"}},
    {ResonanceIn::c, {"c", "F", "the capacitance"}},
});
constexpr auto kResonanceResults =
    ResultsOf<ResonanceOut>({{ResonanceOut::frequency, {"frequency", "Hz", "Hz"}}});

Results<ResonanceOut> Resonance(const Given<ResonanceIn>& in) {
  // Both values are read in millionths of the SI unit, as the formula takes them, with the
  // capacitance first. For c of 1 µF and l of 1 mH it gets 1 and 1000, which resonate at about
  // 5033 Hz.
  return {{ResonanceOut::frequency,
           ResonantHzFromEntries(in.Get(ResonanceIn::c, kMicro), in.Get(ResonanceIn::l, kMicro)),
           kResonantHzMask}};
}

constexpr CalculatorMenu kElectronics = CalculatorMenu::Electronics;

const auto kBasicCalculators = std::to_array<Calculator>({
    Declare<Decibels<DecibelsFromLevels>>("db-voltage", "Decibels of a voltage ratio", kElectronics,
                                          'F', kVoltageRatioParameters, kDecibelResults),
    Declare<Decibels<DecibelsFromLevels>>("db-current", "Decibels of a current ratio", kElectronics,
                                          'F', kCurrentRatioParameters, kDecibelResults),
    Declare<Decibels<DecibelsFromPowers>>("db-power", "Decibels of a power ratio", kElectronics,
                                          'F', kPowerRatioParameters, kDecibelResults),
    Declare<Temperature<kElectronicsTemperatureMasks>>(
        "temperature", "Degrees Fahrenheit to Celsius, or Celsius to Fahrenheit", kElectronics, 'G',
        kTemperatureParameters, kTemperatureResults),
    Declare<OhmsLaw>("ohms", "D.C. Ohm's law from any two of volts, amps, ohms, watts",
                     kElectronics, 'H', kOhmsLawParameters, kOhmsLawResults),
    Declare<Parallel>("parallel", "Resistors in parallel", kElectronics, 'I', kParallelParameters,
                      kParallelResults),
    Declare<Resonance>("resonance", "Resonant frequency of an inductance and a capacitance",
                       kElectronics, 'J', kResonanceParameters, kResonanceResults),
});

// It stays out of the table above because it belongs to the Electrical menu; it needs a name of
// its own, as the same parameters and results are already declared there as temperature.
const Calculator kElectricalTemperature = Declare<Temperature<kElectricalTemperatureMasks>>(
    "temperature-electrical",
    "Degrees Fahrenheit to Celsius, or back, with the electrical screen's thousands separators",
    CalculatorMenu::Electrical, 'A', kTemperatureParameters, kTemperatureResults);

}  // namespace

// The span points into the table, which lives as long as the program, so callers may keep it.
std::span<const Calculator> BasicCalculators() { return kBasicCalculators; }

const Calculator& ElectricalMenuTemperature() { return kElectricalTemperature; }

}  // namespace vlx
