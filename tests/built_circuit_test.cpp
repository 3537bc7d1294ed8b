// Designs built from standard parts: each designed resistor is the series
// member nearest by ratio, what the built circuit does is what the circuit
// solved here from those parts does, and the least and most over the
// tolerances are what a search through the whole tolerance box finds.
#include "commands/built_circuit.h"

// clang-format off
// Before the system headers: signal.h defines si_value, a name the answer uses.
#include "commands/calc_answer.h"
// clang-format on

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/calculator_arguments.h"
#include "commands/calculators.h"
#include "commands/power_of_ten.h"

namespace vlx {
namespace {

using Parts = std::vector<double>;
using Solver = std::function<std::vector<double>(const Parts&)>;

double Parallel(double a, double b) { return 1 / (1 / a + 1 / b); }

// The 555's textbook relations: the capacitor charges through RA and RB and
// discharges through RB, each for ln 2 of its time constant.
std::vector<double> Astable(const Parts& p) {
  const double high = std::log(2.0) * (p[0] + p[1]) * p[2];
  const double low = std::log(2.0) * p[1] * p[2];
  return {1 / (high + low), 100 * high / (high + low)};
}

std::vector<double> Monostable(const Parts& p) { return {1.1 * p[0] * p[1]}; }

// A two-port as its chain matrix: (V1, I1) = [[a, b], [c, d]] (V2, I2).
struct Chain {
  double a, b, c, d;
  Chain Then(const Chain& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d};
  }
};
Chain SeriesArm(double r) { return {1, r, 0, 1}; }
Chain ShuntArm(double r) { return {1, 0, 1 / r, 1}; }

// Loss, then the impedance at each end with the other terminated.
std::vector<double> PadSolved(const Chain& m, double source, double load) {
  const double z_in = (m.a * load + m.b) / (m.c * load + m.d);
  const double z_out = (m.d * source + m.b) / (m.c * source + m.a);
  // For V2 across the load: V1 = (a + b / load) V2, I1 = V1 / z_in.
  const double v1 = m.a + m.b / load;
  const double power_in = v1 * v1 / z_in, power_out = 1 / load;
  return {10 * std::log10(power_in / power_out), z_in, z_out};
}

Solver TeePad(double source, double load, int lines) {
  return [=](const Parts& p) {
    return PadSolved(SeriesArm(lines * p[0]).Then(ShuntArm(p[2])).Then(SeriesArm(lines * p[1])),
                     source, load);
  };
}

Solver PiPad(double source, double load, int lines) {
  return [=](const Parts& p) {
    return PadSolved(ShuntArm(p[0]).Then(SeriesArm(lines * p[1])).Then(ShuntArm(p[2])), source,
                     load);
  };
}

// The zener takes what the series resistor passes beyond the load.
Solver Zener(double vin_min, double vin_max, double load_min, double load_max, double vz) {
  return [=](const Parts& p) {
    return std::vector{(vin_min - vz) / p[0] - load_max, (vin_max - vz) / p[0] - load_min};
  };
}

// At full scale the meter's voltage drives the shunt's current beside it.
Solver Shunt(double meter_ohms, double full_scale) {
  return [=](const Parts& p) { return std::vector{full_scale + full_scale * meter_ohms / p[0]}; };
}

Solver Multiplier(double meter_ohms, double full_scale) {
  return [=](const Parts& p) { return std::vector{full_scale * (meter_ohms + p[0])}; };
}

// The divider as its Thevenin source, the load drawn from it.
Solver Divider(double supply, double load) {
  return [=](const Parts& p) {
    return std::vector{supply * p[1] / (p[0] + p[1]) - load * Parallel(p[0], p[1])};
  };
}

// Each speaker on the tap takes the line's voltage squared over the tap.
Solver SpeakerTap(double line, double speakers) {
  return [=](const Parts& p) {
    const double current = line / p[0];
    return std::vector{line * current, speakers * line * current};
  };
}

struct BuiltCase {
  std::string name;
  std::string calculator;
  std::vector<std::string> args;
  ESeries series;
  double c_tolerance;
  Solver solve;
  friend void PrintTo(const BuiltCase& c, std::ostream* os) { *os << c.name; }
};

BuiltCircuit BuiltFor(const BuiltCase& c, std::optional<double> tolerance = std::nullopt) {
  const Calculator& calculator = *FindCalculator(c.calculator);
  Inputs inputs(calculator.parameters);
  EXPECT_EQ(ReadCalculatorArguments(calculator, c.args, inputs), std::nullopt);
  return BuiltFrom(calculator, inputs, {c.series, tolerance, c.c_tolerance});
}

// Whether ohms is a member of the series, and none nearer wanted by ratio.
void ExpectNearestMember(ESeries series, double wanted, double ohms) {
  const double distance = std::fabs(std::log(ohms / wanted));
  bool member = false;
  for (int exponent = -4; exponent <= 8; ++exponent) {
    for (const int digits : SeriesDecade(series)) {
      const double other = TimesPowerOfTen(digits, exponent);
      member = member || std::fabs(other / ohms - 1) < 1e-12;
      EXPECT_GE(std::fabs(std::log(other / wanted)), distance - 1e-12)
          << other << " for " << wanted;
    }
  }
  EXPECT_TRUE(member) << ohms << " in " << SeriesName(series);
}

class BuiltCircuitTest : public ::testing::TestWithParam<BuiltCase> {};

TEST_P(BuiltCircuitTest, PartsAreTheNearestMembersAndDoWhatTheSolvedCircuitDoes) {
  const BuiltCase& c = GetParam();
  const BuiltCircuit built = BuiltFor(c);
  Parts parts;
  for (const BuiltPart& part : built.parts) {
    if (part.kind == PartKind::DesignedResistor) {
      ExpectNearestMember(c.series, part.designed, part.value);
      EXPECT_EQ(part.tolerance_percent, SeriesTolerancePercent(c.series));
    } else {
      EXPECT_EQ(part.value, part.designed);
      EXPECT_EQ(part.tolerance_percent, c.c_tolerance);
    }
    parts.push_back(part.value);
  }
  const std::vector<double> solved = c.solve(parts);
  ASSERT_EQ(solved.size(), built.achieved.size());
  for (std::size_t i = 0; i < solved.size(); ++i) {
    const Achieved& a = built.achieved[i];
    EXPECT_NEAR(a.value, solved[i], 1e-9 * std::fabs(solved[i])) << a.aim.name;
    if (a.aim.wanted != 0) {
      EXPECT_NEAR(*a.deviation_percent, (solved[i] - a.aim.wanted) / a.aim.wanted * 100, 1e-9)
          << a.aim.name;
    }
  }
}

// Every part with a tolerance at five points across its range, each with
// each: the least and the most of every value must be the built circuit's.
TEST_P(BuiltCircuitTest, TheTolerancesBoundsAreThoseOfTheWholeToleranceBox) {
  const BuiltCase& c = GetParam();
  const BuiltCircuit built = BuiltFor(c);
  constexpr int kSteps = 5;
  std::size_t points = 1;
  for (std::size_t i = 0; i < built.parts.size(); ++i) points *= kSteps;
  std::vector<double> lowest(built.achieved.size(), INFINITY);
  std::vector<double> highest(built.achieved.size(), -INFINITY);
  for (std::size_t point = 0; point < points; ++point) {
    Parts parts;
    std::size_t rest = point;
    for (const BuiltPart& part : built.parts) {
      const double t = part.tolerance_percent / 100;
      const int step = static_cast<int>(rest % kSteps);
      rest /= kSteps;
      parts.push_back(part.value * (1 - t + 2 * t * step / (kSteps - 1)));
    }
    const std::vector<double> solved = c.solve(parts);
    for (std::size_t i = 0; i < solved.size(); ++i) {
      lowest[i] = std::min(lowest[i], solved[i]);
      highest[i] = std::max(highest[i], solved[i]);
    }
  }
  for (std::size_t i = 0; i < built.achieved.size(); ++i) {
    const Achieved& a = built.achieved[i];
    EXPECT_NEAR(a.lowest, lowest[i], 1e-9 * std::fabs(lowest[i])) << a.aim.name;
    EXPECT_NEAR(a.highest, highest[i], 1e-9 * std::fabs(highest[i])) << a.aim.name;
    EXPECT_LE(a.lowest, a.value) << a.aim.name;
    EXPECT_GE(a.highest, a.value) << a.aim.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, BuiltCircuitTest,
    ::testing::Values(
        BuiltCase{"AstableE12", "555-astable", {"frequency=1k", "duty=60", "c=100n"},
                  ESeries::E12, 0, Astable},
        BuiltCase{"AstableE96CapacitorFivePercent", "555-astable",
                  {"frequency=38k", "duty=75", "c=1n"}, ESeries::E96, 5, Astable},
        BuiltCase{"MonostableE6", "555-monostable", {"delay=1", "c=10u"}, ESeries::E6, 10,
                  Monostable},
        BuiltCase{"TeePadE24", "t-pad", {"input=600", "output=150", "attenuation=20"},
                  ESeries::E24, 0, TeePad(600, 150, 1)},
        BuiltCase{"HPadE12", "h-pad", {"input=600", "output=600", "attenuation=6"}, ESeries::E12,
                  0, TeePad(600, 600, 2)},
        BuiltCase{"PiPadE96", "pi-pad", {"input=50", "output=75", "attenuation=10"},
                  ESeries::E96, 0, PiPad(50, 75, 1)},
        BuiltCase{"OPadE192", "o-pad", {"input=300", "output=75", "attenuation=32.5"},
                  ESeries::E192, 0, PiPad(300, 75, 2)},
        BuiltCase{"ZenerE24", "zener",
                  {"vin-min=12", "vin-max=15", "load-min=10m", "load-max=100m", "zener=9.1"},
                  ESeries::E24, 0, Zener(12, 15, 0.01, 0.1, 9.1)},
        BuiltCase{"ShuntE48", "ammeter-shunt", {"meter=50", "full-scale=1m", "range=1"},
                  ESeries::E48, 0, Shunt(50, 0.001)},
        BuiltCase{"MultiplierE12", "voltmeter-multiplier",
                  {"meter=50", "volts=10", "full-scale=1m"}, ESeries::E12, 0,
                  Multiplier(50, 0.001)},
        BuiltCase{"DividerE6", "voltage-divider", {"supply=12", "tap=5", "load=0.1"}, ESeries::E6,
                  0, Divider(12, 0.1)},
        BuiltCase{"SpeakerTapE12", "speaker-tap-ohms", {"line=70", "power=100", "speakers=3"},
                  ESeries::E12, 0, SpeakerTap(70, 3)}),
    [](const auto& info) { return info.param.name; });

// The issue's own example: 2.7k and 5.6k with 100n.
TEST(BuiltCircuit, AnAstableOfE12PartsRunsFastAndShort) {
  const BuiltCircuit built =
      BuiltFor({"", "555-astable", {"frequency=1k", "duty=60", "c=100n"}, ESeries::E12, 0, {}});
  ASSERT_EQ(built.parts.size(), 3u);
  EXPECT_EQ(built.parts[0].value, 2700);
  EXPECT_EQ(built.parts[1].value, 5600);
  EXPECT_NEAR(built.achieved[0].value, 1037.9, 0.1);
  EXPECT_NEAR(*built.achieved[0].deviation_percent, 3.79, 0.01);
  EXPECT_NEAR(built.achieved[1].value, 59.71, 0.01);
}

TEST(BuiltCircuit, AToleranceGivenReplacesTheSeriesOwnAndZeroFixesTheValues) {
  const BuiltCase c{"", "voltage-divider", {"supply=12", "tap=5", "load=0.1"}, ESeries::E12, 0, {}};
  const BuiltCircuit wider = BuiltFor(c, 20);
  const BuiltCircuit own = BuiltFor(c);
  const BuiltCircuit exact = BuiltFor(c, 0);
  EXPECT_EQ(wider.parts[0].tolerance_percent, 20);
  EXPECT_LT(wider.achieved[0].lowest, own.achieved[0].lowest);
  EXPECT_EQ(exact.achieved[0].lowest, exact.achieved[0].value);
  EXPECT_EQ(exact.achieved[0].highest, exact.achieved[0].value);
}

TEST(BuiltCircuit, ANegativeDesignKeepsItsValueAndBuildsNothing) {
  const BuiltCircuit built =
      BuiltFor({"", "voltage-divider", {"supply=5", "tap=12", "load=0.1"}, ESeries::E12, 0, {}});
  EXPECT_LT(built.parts[0].value, 0);
  EXPECT_EQ(built.parts[0].value, built.parts[0].designed);
  EXPECT_EQ(built.parts[1].value, 1200);
  ASSERT_EQ(built.achieved.size(), 1u);
  EXPECT_TRUE(std::isnan(built.achieved[0].value));
  EXPECT_EQ(built.achieved[0].deviation_percent, std::nullopt);
}

TEST(BuiltCircuit, RefusedWhereNothingIsDesigned) {
  const auto refused = [](const std::string& name, const std::vector<std::string>& args) {
    const Calculator& calculator = *FindCalculator(name);
    Inputs inputs(calculator.parameters);
    EXPECT_EQ(ReadCalculatorArguments(calculator, args, inputs), std::nullopt);
    EXPECT_THROW(BuiltFrom(calculator, inputs, {ESeries::E12, std::nullopt, 0}), Refusal) << name;
  };
  refused("555-astable", {"ra=1k", "rb=1k", "c=1n"});
  refused("555-monostable", {"r=10k", "c=100p"});
  refused("ohms", {"volts=12", "amps=2"});
}

}  // namespace
}  // namespace vlx
