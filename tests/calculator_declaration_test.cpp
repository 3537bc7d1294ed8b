// Every calculator against its declaration: on valid entries it gives its
// declared results and no others, each once; each has a screen-consistency
// case and a refusal case; a result or parameter beyond its table is a
// programming error that stops the run loudly instead of reading as 0.
// calc_answer.h first: <signal.h>, which gtest brings in, makes a macro of si_value.
#include "commands/calc_answer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/calculator_arguments.h"
#include "commands/calculators.h"
#include "commands/pad_calculators.h"
#include "commands/timer_calculators.h"

namespace vlx {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Valid entries for each calculator; together a calculator's cases give
// every result it declares (a design and an analysis give different ones).
const std::multimap<std::string, std::string> kValidCases = {
    {"555-monostable", "delay=1 c=10u"},
    {"555-monostable", "r=100k c=10u"},
    {"555-astable", "frequency=1k duty=60 c=100n"},
    {"555-astable", "ra=1k rb=10k c=10u"},
    {"t-pad", "input=600 output=600 attenuation=20"},
    {"h-pad", "input=600 output=150 attenuation=20"},
    {"pi-pad", "input=600 output=600 attenuation=20"},
    {"o-pad", "input=600 output=150 attenuation=20"},
    {"zener", "vin-min=12 vin-max=15 load-min=10m load-max=50m zener=9.1"},
    {"ammeter-shunt", "meter=50 full-scale=1m range=1"},
    {"voltmeter-multiplier", "meter=50 volts=10 full-scale=1m"},
    {"db-voltage", "reference=0.775 measured=7.75"},
    {"db-current", "reference=1 measured=0.1"},
    {"db-power", "reference=1 measured=100"},
    {"temperature", "f=212"},
    {"temperature", "c=100"},
    {"ohms", "volts=12 amps=2"},
    {"ohms", "ohms=100 watts=1"},
    {"parallel", "r=100 r=220 r=470"},
    {"resonance", "l=1m c=1u"},
    {"speaker-tap-watts", "line=70 power=100 speakers=4"},
    {"speaker-tap-ohms", "line=25 power=60 speakers=3"},
    {"coax", "inner=1 outer=3.5 dielectric=polyethylene"},
    {"coil-inductance", "radius=0.5 length=1 turns=20"},
    {"coil-turns", "inductance=10u radius=0.5 length=1"},
    {"voltage-divider", "supply=300 tap=150 load=10m"},
    {"telemetry-3-12s", "max=100 reading=50"},
    {"telemetry-3-12s", "max=100 signal=7.5"},
    {"telemetry-0-13.33s", "max=100 reading=50"},
    {"telemetry-0-13.33s", "max=100 signal=6"},
    {"telemetry-4-20ma", "max=100 reading=50"},
    {"telemetry-4-20ma", "max=100 signal=12m"},
    {"telemetry-1-5v", "max=100 reading=50"},
    {"telemetry-1-5v", "max=100 signal=3"},
    {"telemetry-0-50mv", "max=100 reading=50"},
    {"telemetry-0-50mv", "max=100 signal=25m"},
    {"telemetry-0-100mv", "max=100 reading=50"},
    {"telemetry-0-100mv", "max=100 signal=25m"},
    {"telemetry-0-200mv", "max=100 reading=50"},
    {"telemetry-0-200mv", "max=100 signal=25m"},
    {"temperature-electrical", "f=2000"},
    {"temperature-electrical", "c=1000"},
    {"true-power", "volts=120 amps=10 pf=0.8"},
    {"watts-1phase", "volts=240 amps=10 pf=0.9"},
    {"watts-3phase", "volts=480 amps=10 pf=0.9"},
    {"amps-1phase", "hp=5 volts=230 pf=0.85 efficiency=0.9"},
    {"amps-3phase", "hp=5 volts=460 pf=0.85 efficiency=0.9"},
    {"pump-hp", "gpm=100 head=50 gravity=1 efficiency=0.7"},
    {"rpm", "poles=4 frequency=60"},
    {"frequency", "poles=4 rpm=1800"},
    {"poles", "frequency=60 sync-rpm=1800"},
    {"slip", "sync-rpm=1800 full-load-rpm=1750"},
    {"full-load-rpm", "sync-rpm=1800 slip=3"},
    {"conductor-size", "amps=100"},
};

// The results one valid case computes, by their row in the declaration.
std::vector<std::size_t> ComputedRows(const Calculator& calculator, const std::string& args) {
  Inputs inputs(calculator.parameters);
  const auto problem = ReadCalculatorArguments(calculator, Words(args), inputs);
  if (problem) {
    ADD_FAILURE() << calculator.name << " " << args << ": " << *problem;
    return {};
  }
  std::vector<std::size_t> rows;
  try {
    const std::vector<Computed> computed = calculator.calculate(inputs);
    Answer(calculator, inputs, computed);  // every result is one the table declares
    for (const Computed& c : computed) rows.push_back(c.id);
  } catch (const Refusal& refusal) {
    ADD_FAILURE() << calculator.name << " " << args << " refused: " << refusal.message;
  }
  return rows;
}

TEST(CalculatorDeclaration, ValidEntriesGiveExactlyTheDeclaredResults) {
  for (const Calculator& calculator : AllCalculators()) {
    const auto [first, last] = kValidCases.equal_range(std::string(calculator.name));
    ASSERT_NE(first, last) << calculator.name << " has no valid case here";
    std::set<std::size_t> given;
    for (auto c = first; c != last; ++c) {
      const std::vector<std::size_t> rows = ComputedRows(calculator, c->second);
      EXPECT_FALSE(rows.empty()) << calculator.name << " " << c->second;
      const std::set<std::size_t> once(rows.begin(), rows.end());
      EXPECT_EQ(once.size(), rows.size()) << calculator.name << " gives a result twice";
      given.insert(once.begin(), once.end());
    }
    for (std::size_t row = 0; row < calculator.results.size(); ++row) {
      EXPECT_TRUE(given.contains(row))
          << calculator.name << " never gives " << calculator.results[row].name;
    }
  }
  for (const auto& [name, args] : kValidCases) {
    EXPECT_NE(FindCalculator(name), nullptr) << "a case for no calculator: " << name;
  }
}

// Each case of the consistency suites, as its parameter prints:
// "Name: calc NAME ARGS", " (refused)" at the end for a refusal.
struct CoveredCases {
  std::set<std::string> shown;
  std::set<std::string> refused;
};

CoveredCases ConsistencyCoverage() {
  CoveredCases covered;
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
    if (std::string(suite.name()).find("CalcConsistency") == std::string::npos) continue;
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const char* param = suite.GetTestInfo(j)->value_param();
      if (param == nullptr) continue;
      const std::string text = param;
      const std::size_t calc = text.find(": calc ");
      if (calc == std::string::npos) continue;
      const std::vector<std::string> words = Words(text.substr(calc + 7));
      if (words.empty()) continue;
      const bool refused = text.ends_with(" (refused)");
      (refused ? covered.refused : covered.shown).insert(words.front());
    }
  }
  return covered;
}

// These screens take every entry (what cannot be computed shows as
// "undefined"), so their calculators refuse only what the command line
// adds: a value left out, or two forms at once.
const std::multimap<std::string, std::string> kRefusedByTheCalculatorOnly = {
    {"voltmeter-multiplier", "meter=50 volts=10"},
    {"temperature", "f=32 c=0"},
    {"temperature-electrical", "f=32 c=0"},
    {"parallel", "r=100"},
    {"resonance", "l=1m"},
    {"coil-inductance", "radius=0.5 turns=20"},
    {"coil-turns", "inductance=10u length=1"},
    {"voltage-divider", "supply=300 load=10m"},
};

TEST(CalculatorDeclaration, EveryCalculatorHasAConsistencyCaseAndARefusalCase) {
  const CoveredCases covered = ConsistencyCoverage();
  ASSERT_FALSE(covered.shown.empty()) << "no consistency cases found";
  for (const Calculator& calculator : AllCalculators()) {
    const std::string name(calculator.name);
    EXPECT_TRUE(covered.shown.contains(name)) << name << " has no screen-consistency case";
    EXPECT_TRUE(covered.refused.contains(name) || kRefusedByTheCalculatorOnly.contains(name))
        << name << " has no refusal case";
  }
}

TEST(CalculatorDeclaration, TheCalculatorOnlyRefusalsAreRefusedByTheCalculation) {
  for (const auto& [name, args] : kRefusedByTheCalculatorOnly) {
    const Calculator* calculator = FindCalculator(name);
    ASSERT_NE(calculator, nullptr) << name;
    Inputs inputs(calculator->parameters);
    ASSERT_EQ(ReadCalculatorArguments(*calculator, Words(args), inputs), std::nullopt) << args;
    EXPECT_THROW(calculator->calculate(inputs), Refusal) << name << " " << args;
  }
}

TEST(CalculatorDeclaration, AResultBeyondTheTableIsAProgrammingError) {
  const Calculator& ohms = *FindCalculator("ohms");
  EXPECT_EQ(ohms.ResultOf(Computed{2, 6, "####"}).name, "ohms");
  EXPECT_THROW(ohms.ResultOf(Computed{ohms.results.size(), 6, "####"}), std::logic_error);
  Inputs inputs(ohms.parameters);
  EXPECT_THROW(Answer(ohms, inputs, {Computed{7, 1, "####"}}), std::logic_error);
}

// Only a part to be bought has a reason for being unbuildable, and a
// reason for zero alone stands beside the general one.
TEST(CalculatorDeclaration, OnlyDesignedPartsSayWhyTheyCannotBeBuilt) {
  std::size_t designed = 0;
  for (const Calculator& calculator : AllCalculators()) {
    for (const Result& result : calculator.results) {
      if (result.unbuildable.empty()) {
        EXPECT_TRUE(result.unbuildable_at_zero.empty()) << calculator.name << " " << result.name;
        continue;
      }
      ++designed;
      EXPECT_TRUE(result.resistor) << calculator.name << " " << result.name;
      EXPECT_EQ(result.unit, "ohm") << calculator.name << " " << result.name;
    }
  }
  // The 555's R, RA and RB, the pads' twelve arms, the zener's series
  // resistor, the shunt, the multiplier and the divider's two.
  EXPECT_EQ(designed, 3u + 12 + 1 + 1 + 1 + 2);
}

// A step that reads a calculator's inputs itself, as a drawing's does, can
// tell whether its enumeration is the calculator's.
TEST(CalculatorDeclaration, EachCalculatorKnowsTheEnumerationOfItsParameters) {
  EXPECT_TRUE(FindCalculator("555-monostable")->ReadsWith<MonostableIn>());
  EXPECT_FALSE(FindCalculator("555-monostable")->ReadsWith<AstableIn>());
  EXPECT_TRUE(FindCalculator("555-astable")->ReadsWith<AstableIn>());
  EXPECT_TRUE(FindCalculator("t-pad")->ReadsWith<PadIn>());
  EXPECT_FALSE(FindCalculator("ohms")->ReadsWith<PadIn>());
}

TEST(CalculatorDeclaration, AParameterBeyondTheTableIsAProgrammingError) {
  const Calculator& ohms = *FindCalculator("ohms");
  Inputs inputs(ohms.parameters);
  inputs.Add(0, 12.0);
  EXPECT_EQ(inputs.Get(0), 12);
  EXPECT_THROW(inputs.Get(ohms.parameters.size()), std::logic_error);
  EXPECT_THROW(inputs.Has(9), std::logic_error);
  EXPECT_THROW(inputs.Add(4, 1.0), std::logic_error);
}

}  // namespace
}  // namespace vlx
