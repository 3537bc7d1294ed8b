#include "commands/electronics_calculators.h"

#include <array>
#include <cmath>
#include <string>

#include "electronics/attenuator_design.h"
#include "electronics/attenuator_diagrams.h"
#include "electronics/ohms_law.h"
#include "electronics/parallel_resistor.h"
#include "electronics/timer555_design.h"
#include "numbers/single_precision.h"

namespace vlx {
namespace {

constexpr int kKilo = 3;
constexpr int kMicro = -6;

// The value of a parameter, or 0 (the screens' "left out") when not given.
double GivenOrZero(const Inputs& in, std::string_view name) {
  return in.Has(name) ? in.Get(name) : 0;
}

// Refuses unless the value is above 0.
double Positive(const Inputs& in, std::string_view name, int scale = 0) {
  const double value = in.Get(name, scale);
  if (!(value > 0)) Refuse(std::string(name) + " must be above 0");
  return value;
}

// Refuses a mixture of a design's parameters and an analysis's.
void RequireOneForm(const Inputs& in, std::string_view design, std::string_view analysis,
                    std::string_view forms) {
  if (in.Has(design) && in.Has(analysis)) Refuse("give either " + std::string(forms) + ", not both");
}

// The textbook timings of a built 555 network have no screen; these are
// the masks their results are written with.
constexpr std::string_view kDelayMask = "######.######";
constexpr std::string_view kFrequencyMask = "#########.###";
constexpr std::string_view kDutyMask = "###.##";

// 555 timer, astable.

constexpr auto kAstableParameters = std::to_array<Parameter>({
    {"frequency", "Hz", "design: the output frequency wanted, at most 200000"},
    {"duty", "%", "design: the duty cycle wanted, above 50"},
    {"c", "F", "the timing capacitor, at least 1n for a design"},
    {"ra", "ohm", "analysis: the resistor from the supply to the discharge pin"},
    {"rb", "ohm", "analysis: the resistor from the discharge pin to the capacitor"},
});
constexpr auto kAstableResults = std::to_array<Result>({
    {"ra", "ohm", "kohm", kKilo},
    {"rb", "ohm", "kohm", kKilo},
    {"frequency", "Hz", "Hz"},
    {"duty", "%", "%"},
    {"high", "s", "s"},
    {"low", "s", "s"},
});
constexpr std::string_view kAstableForms = "frequency, duty and c (design) or ra, rb and c (analysis)";

std::vector<Computed> AstableTimings(const Inputs& in) {
  const AstableTiming t =
      AstableTimingOf(Positive(in, "ra"), Positive(in, "rb"), Positive(in, "c"));
  return {{"frequency", t.frequency_hz, kFrequencyMask},
          {"duty", t.duty_percent, kDutyMask},
          {"high", t.high_seconds, kDelayMask},
          {"low", t.low_seconds, kDelayMask}};
}

std::vector<Computed> Astable(const Inputs& in) {
  RequireOneForm(in, "frequency", "ra", kAstableForms);
  RequireOneForm(in, "duty", "rb", kAstableForms);
  if (in.Has("ra") || in.Has("rb")) return AstableTimings(in);
  const double frequency = in.Get("frequency");
  const double duty = in.Get("duty");
  const double capacitance_uf = in.Get("c", kMicro);
  if (!AstableFrequencyAccepted(frequency)) {
    Refuse("frequency must be above 0 and at most 200000 Hz");
  }
  if (!AstableDutyAccepted(duty)) Refuse("duty must be above 50 percent");
  if (!AstableCapacitanceAccepted(capacitance_uf)) Refuse("c must be at least 0.001 microfarad");
  const AstableDesign design = DesignAstableFromEntries(frequency, duty, capacitance_uf);
  return {{"ra", design.ra_k, kAstableRaMask}, {"rb", design.rb_k, kAstableRbMask}};
}

// 555 timer, monostable.

constexpr auto kMonostableParameters = std::to_array<Parameter>({
    {"delay", "s", "design: the time delay wanted, at least 0.001"},
    {"c", "F", "the timing capacitor, at least 1n for a design"},
    {"r", "ohm", "analysis: the timing resistor"},
});
constexpr auto kMonostableResults = std::to_array<Result>({
    {"r", "ohm", "kohm", kKilo},
    {"delay", "s", "s"},
});

std::vector<Computed> Monostable(const Inputs& in) {
  RequireOneForm(in, "delay", "r", "delay and c (design) or r and c (analysis)");
  if (in.Has("r")) {
    return {{"delay", MonostableDelaySeconds(Positive(in, "r"), Positive(in, "c")), kDelayMask}};
  }
  const double delay = in.Get("delay");
  const double capacitance_uf = in.Get("c", kMicro);
  if (!MonostableDelayAccepted(delay)) Refuse("delay must be at least 0.001 s");
  if (!MonostableCapacitanceAccepted(capacitance_uf)) Refuse("c must be at least 0.001 microfarad");
  return {{"r", MonostableResistanceK(delay, capacitance_uf), kMonostableResistanceMask}};
}

// Attenuator pads.

constexpr auto kPadParameters = std::to_array<Parameter>({
    {"input", "ohm", "the input (source) impedance"},
    {"output", "ohm", "the output (load) impedance"},
    {"attenuation", "dB", "the loss wanted"},
});
constexpr auto kTeePadResults = std::to_array<Result>({
    {"series-in", "ohm", "ohm"},
    {"series-out", "ohm", "ohm"},
    {"shunt", "ohm", "ohm"},
});
constexpr auto kPiPadResults = std::to_array<Result>({
    {"shunt-in", "ohm", "ohm"},
    {"series", "ohm", "ohm"},
    {"shunt-out", "ohm", "ohm"},
});

template <PadType type>
std::vector<Computed> Pad(const Inputs& in) {
  PadEntries entries;
  entries.input_ohms = ToSingle(Positive(in, "input"));
  entries.output_ohms = ToSingle(Positive(in, "output"));
  entries.attenuation_db = Positive(in, "attenuation");
  const auto design = DesignPad(type, entries);
  if (!design) Refuse("more attenuation is required: a resistor would come out negative");
  if (type == PadType::Tee || type == PadType::H) {
    return {{"series-in", design->series_in, kPadArmMask},
            {"series-out", design->series_out, kPadArmMask},
            {"shunt", design->shunt_arm, kPadArmMask}};
  }
  return {{"shunt-in", design->shunt_in, kPadArmMask},
          {"series", design->series_arm,
           type == PadType::Pi ? kPiSeriesArmMask : kOSeriesArmMask},
          {"shunt-out", design->shunt_out, kPadArmMask}};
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
    {"ohms", "ohm", "ohm"},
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
  OhmsLawValues values{GivenOrZero(in, "volts"), GivenOrZero(in, "amps"),
                       GivenOrZero(in, "ohms"), GivenOrZero(in, "watts")};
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
constexpr auto kParallelResults = std::to_array<Result>({{"total", "ohm", "ohm"}});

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

const auto kElectronicsCalculators = std::to_array<Calculator>({
    {"555-monostable", "555 timer, monostable (time delay): design or delay",
     CalculatorMenu::Electronics, 'A', kMonostableParameters, kMonostableResults, Monostable},
    {"555-astable", "555 timer, astable (oscillator): design or timing",
     CalculatorMenu::Electronics, 'A', kAstableParameters, kAstableResults, Astable},
    {"t-pad", "Unbalanced T attenuator pad", CalculatorMenu::Electronics, 'B', kPadParameters,
     kTeePadResults, Pad<PadType::Tee>},
    {"h-pad", "Balanced H attenuator pad (series arms per line)", CalculatorMenu::Electronics,
     'B', kPadParameters, kTeePadResults, Pad<PadType::H>},
    {"pi-pad", "Unbalanced PI attenuator pad", CalculatorMenu::Electronics, 'B', kPadParameters,
     kPiPadResults, Pad<PadType::Pi>},
    {"o-pad", "Balanced O attenuator pad (series arm per line)", CalculatorMenu::Electronics,
     'B', kPadParameters, kPiPadResults, Pad<PadType::O>},
    {"ohms", "D.C. Ohm's law from any two of volts, amps, ohms, watts",
     CalculatorMenu::Electronics, 'H', kOhmsLawParameters, kOhmsLawResults, OhmsLaw},
    {"parallel", "Resistors in parallel", CalculatorMenu::Electronics, 'I', kParallelParameters,
     kParallelResults, Parallel},
});

}  // namespace

std::span<const Calculator> ElectronicsCalculators() { return kElectronicsCalculators; }

}  // namespace vlx
