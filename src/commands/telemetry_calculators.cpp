// Electronics item R: the seven telemetry signals, each between a meter's
// reading and the signal that drives it, either way.
#include <array>
#include <cstddef>

#include "commands/calculation_steps.h"
#include "commands/electronics_calculators.h"
#include "electronics/telemetry_calc.h"

namespace vlx {
namespace {

// What a signal is measured in, and in which multiple its screen asks for it.
struct SignalUnit {
  std::string_view unit;
  std::string_view shown_unit;
  // The power of ten that turns unit into shown_unit: a signal of 4m, in amperes, is read as 4 for
  // the milliamp screen.
  int scale;
};

constexpr SignalUnit kSeconds = {"s", "s", 0};
constexpr SignalUnit kMilliamps = {"A", "mA", kMilli};
// The three millivolt signals use volts too, so 50 mV is read and shown as 0.05.
constexpr SignalUnit kVolts = {"V", "V", 0};

// The signal types in the screen's order, and the unit of each signal.
constexpr std::array<SignalUnit, kSignalTypes.size()> kSignalUnits = {
    kSeconds, kSeconds, kMilliamps, kVolts, kVolts, kVolts, kVolts};

enum class TelemetryIn { max, signal, reading };
enum class TelemetryOut { signal, reading };

// A template because the unit listed for the signal depends on the signal type.
template <std::size_t type>
constexpr auto kTelemetryParameters = Parameters<TelemetryIn>({
    {TelemetryIn::max, {"max", "", "the meter's maximum scale, in its own units"}},
    {TelemetryIn::signal,
     {"signal", kSignalUnits[type].unit, "the signal, to find the meter reading"}},
    {TelemetryIn::reading, {"reading", "", "the meter reading, to find the signal"}},
});

// Both directions are declared here, but one run fills in just one of them.
template <std::size_t type>
constexpr auto kTelemetryResults = ResultsOf<TelemetryOut>({
    {TelemetryOut::signal,
     {"signal", kSignalUnits[type].unit, kSignalUnits[type].shown_unit,
      kSignalUnits[type].scale}},
    {TelemetryOut::reading, {"reading", "", ""}},
});

// The screen takes exactly one value above 0 and computes the other one.
template <std::size_t type>
Results<TelemetryOut> Telemetry(const Given<TelemetryIn>& in) {
  const SignalType& signal_type = kSignalTypes[type];
  const double max_scale = in.Get(TelemetryIn::max);
  // A value left out becomes 0, which the checks below take as not given, so a typed 0 counts as
  // left out too.
  const double signal = GivenOrZero(in, TelemetryIn::signal, kSignalUnits[type].scale);
  const double reading = GivenOrZero(in, TelemetryIn::reading);
  // Has to come before the reading branch, which would otherwise ignore the signal without a word.
  if (TelemetryValueKnown(signal) && TelemetryValueKnown(reading)) {
    Refuse("give only one of signal and reading");
  }
  if (TelemetryValueKnown(reading)) {
    return {{TelemetryOut::signal,
             SignalFromReading(signal_type.kind, max_scale, reading, signal_type.millivolt_range),
             signal_type.result_mask}};
  }
  // No reading is known at this point, so without a signal there is nothing to compute from. The
  // code after a Refuse counts on it not coming back.
  if (!TelemetryValueKnown(signal)) Refuse("give a signal or a reading above 0");
  return {{TelemetryOut::reading,
           ReadingFromSignal(signal_type.kind, max_scale, signal, signal_type.millivolt_range),
           kTelemetryReadingMask}};
}

// The type is a template argument because Declare takes the calculating function as one, so each
// signal needs its own instance of Telemetry.
template <std::size_t type>
constexpr Calculator TelemetryCalculator(std::string_view name, std::string_view title) {
  return Declare<Telemetry<type>>(name, title, CalculatorMenu::Electronics, 'R',
                                  kTelemetryParameters<type>, kTelemetryResults<type>);
}

// The index picks the entry in both kSignalTypes and kSignalUnits: 2 is the 4 to 20 mA signal and
// takes kMilliamps. The order of all three must change together.
const auto kTelemetryCalculators = std::to_array<Calculator>({
    TelemetryCalculator<0>("telemetry-3-12s", "Telemetry: 3 to 12 second signal"),
    TelemetryCalculator<1>("telemetry-0-13.33s", "Telemetry: 0 to 13.33 second signal"),
    TelemetryCalculator<2>("telemetry-4-20ma", "Telemetry: 4 to 20 mA signal"),
    TelemetryCalculator<3>("telemetry-1-5v", "Telemetry: 1 to 5 V signal"),
    TelemetryCalculator<4>("telemetry-0-50mv", "Telemetry: 0 to 50 mV signal"),
    TelemetryCalculator<5>("telemetry-0-100mv", "Telemetry: 0 to 100 mV signal"),
    TelemetryCalculator<6>("telemetry-0-200mv", "Telemetry: 0 to 200 mV signal"),
});

}  // namespace

// The span views a static array, so callers may keep it without copying.
std::span<const Calculator> TelemetryCalculators() { return kTelemetryCalculators; }

}  // namespace vlx
