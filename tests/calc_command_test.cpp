// voltarix calc as a person and a program see it: the text and JSON
// answers, engineering form where no screen rules, the designs no part can
// build (status 1 and a warning), the list of calculators, and one error
// line with status 2 and nothing on standard output for each kind of mistake.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "calc_consistency.h"
#include "calc_runs.h"

namespace vlx::testing {
namespace {

TEST(CalcText, OneLinePerResultWithTheNearestStandardValuesOfAResistance) {
  // 12 V / 2 A is 6 ohm. The percentage is the standard value's distance from the result: (5.6 -
  // 6) / 6 is -6.67 %, closer than 6.8 at +13.33 %. Watts is no resistance and gets no nearest
  // values.
  const ProgramOutput out = Calc("ohms volts=12 amps=2");
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.text,
            "ohms: 6.0000 ohm  nearest E12 5.6 -6.67%, E24 6.2 +3.33%, E96 6.04 +0.67%\n"
            "watts: 24.0000 W\n");
}

TEST(CalcText, ShowsTheScreensUnitAndUndefined) {
  // 1 s / (1.1 x 10 uF) is 90,909 ohm, shown as 90.910 kohm, and the percentages are measured from
  // there: 100k is +10.00 %. An undefined result, as in the next check, loses its unit as well as
  // its number.
  EXPECT_EQ(Calc("555-monostable delay=1 c=10u").text,
            "r: 90.910 kohm  nearest E12 100k +10.00%, E24 91k +0.10%, E96 90.9k -0.01%\n");
  EXPECT_EQ(Calc("db-power reference=1 measured=0").text, "gain: undefined\n");
  EXPECT_EQ(Calc("coil-inductance radius=0.5 length=1 turns=20").text, "inductance: 6.897 uH\n");
}

TEST(CalcJson, GivesInputsAndResultsInSiUnitsTheShownTextsAndNearestValues) {
  // Results are in ohms although the screen shows kilohms: 2890.0 beside "2.8900" and "kohm". The
  // nearest values are in ohms too: for 2890, E24 gives 3000 (110 away) and not 2700 (190 away).
  // The inputs come back scaled, 0.1u as 1e-07, and "60%" as plain 60.
  const nlohmann::json answer = CalcJson("555-astable frequency=1k duty=60% c=0.1u");
  const nlohmann::json expected = nlohmann::json::parse(R"({
    "calculator": "555-astable",
    "inputs": {"frequency": 1000.0, "duty": 60.0, "c": 1e-07},
    "results": {"ra": 2890.0, "rb": 5770.0},
    "shown": {"ra": "2.8900", "rb": "5.7700"},
    "units": {"ra": "kohm", "rb": "kohm"},
    "nearest": {"ra": {"E12": 2700.0, "E24": 3000.0, "E96": 2870.0},
                "rb": {"E12": 5600.0, "E24": 5600.0, "E96": 5760.0}},
    "warnings": []})");
  EXPECT_EQ(answer, expected);
  // Comparing two nlohmann::json objects ignores the order of their keys, so the order the program
  // writes is checked separately, with ordered_json, which keeps it.
  std::vector<std::string> keys;
  const auto in_order = nlohmann::ordered_json::parse(Calc("ohms volts=1 amps=1 --json").text);
  for (const auto& item : in_order.items()) keys.push_back(item.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"calculator", "inputs", "results", "shown", "units",
                                      "nearest", "warnings"}));
}

TEST(CalcJson, ResultsAreRoundedAsOnTheScreenBeforeTheMask) {
  // The series resistance is rounded to tenths first; the mask shows it whole.
  const nlohmann::json answer =
      CalcJson("zener vin-min=12 vin-max=15 load-min=10m load-max=50m zener=9.1");
  // The nearest value is sought from the rounded 52.7: 51 is 1.7 away and 56 is 3.3 away. Three
  // stages are pinned here: rounded result, masked text and standard value.
  EXPECT_EQ(answer["results"]["series"], 52.7);
  EXPECT_EQ(answer["shown"]["series"], "53");
  EXPECT_EQ(answer["nearest"]["series"]["E24"], 51.0);
}

// A value the screen keeps as a float reads as that float's own decimal.
TEST(CalcJson, SinglePrecisionResultsAreTheirShortestDecimal) {
  // The float closest to 92.4 is about 92.4000015, and widening it to a double would print those
  // extra digits. The comparison is exact on purpose: a tolerance would let such a value pass.
  const struct {
    const char* calc;
    const char* result;
    double value;
  } cases[] = {
      {"t-pad input=600 output=150 attenuation=20", "series-out", 92.4},
      {"pi-pad input=600 output=150 attenuation=20", "shunt-in", 973.8},
      {"zener vin-min=12 vin-max=15 load-min=10m load-max=50m zener=9.1", "no-load-watts", 1.02},
      {"coax inner=1 outer=3.5 dielectric=teflon", "impedance", 51.81108},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalcJson(c.calc)["results"][c.result], c.value) << c.calc;
  }
}

TEST(CalcJson, UndefinedIsNullAndARepeatedParameterAnArray) {
  // JSON has no way to write an infinity or a NaN, so the result becomes null, while the shown
  // text still says "undefined".
  const nlohmann::json undefined = CalcJson("resonance c=0 l=100u");
  EXPECT_TRUE(undefined["results"]["frequency"].is_null());
  EXPECT_EQ(undefined["shown"]["frequency"], "undefined");
  const nlohmann::json parallel = CalcJson("parallel r=100 r=100 r=50");
  EXPECT_EQ(parallel["inputs"]["r"], nlohmann::json::parse("[100.0, 100.0, 50.0]"));
  // 100 and 100 in parallel make 50, and that with the last 50 makes 25.
  EXPECT_EQ(parallel["results"]["total"], 25.0);
}

TEST(CalcJson, ANegativeResistanceHasNoNearestValues) {
  // The tap is above the supply, which makes r1 negative and the status 1. Only r1 loses its
  // nearest values: r2 is an ordinary 1200 ohm in the same answer and keeps them.
  const ProgramOutput out = Calc("voltage-divider supply=5 tap=12 load=0.1 --json");
  EXPECT_EQ(out.status, 1);
  const nlohmann::json answer = nlohmann::json::parse(out.text);
  EXPECT_EQ(answer["shown"]["r1"], "-63.64");
  EXPECT_TRUE(answer["nearest"]["r1"].is_null());
  EXPECT_EQ(answer["nearest"]["r2"]["E12"], 1200.0);
}

// A nearest value is never 0 nor infinite: at the edges of the double range
// there is none, neither in the text nor in the JSON, whichever calculator
// gives the resistance; the largest ones are written with an exponent alone.
TEST(CalcNearest, AtTheEdgesOfTheDoubleRange) {
  // The empty texts lie at both ends: 1e-320 is subnormal, 2e-307 is still a normal double but
  // close to the smallest, and 1.79e308 is close to the largest. In between, 999e9 must step up
  // into the next decade, to 1e12 (+0.10 %), and 4.7e298 has 4.75 as its E96 neighbour (+1.06 %)
  // because 4.64 is further off (-1.28 %).
  const struct {
    const char* calc;
    const char* result;
    const char* nearest_text;  // after "RESULT: ... ohm", up to the line's end
  } cases[] = {
      {"ohms volts=1e-320 amps=1", "ohms", ""},
      {"ohms volts=2e-307 amps=1", "ohms", ""},
      {"ohms volts=1e-300 amps=1", "ohms",
       "  nearest E12 1e-300 +0.00%, E24 1e-300 +0.00%, E96 1e-300 +0.00%"},
      {"ohms volts=4.7e298 amps=1", "ohms",
       "  nearest E12 4.7e+298 +0.00%, E24 4.7e+298 +0.00%, E96 4.75e+298 +1.06%"},
      {"ohms volts=999e9 amps=1", "ohms",
       "  nearest E12 1e+12 +0.10%, E24 1e+12 +0.10%, E96 1e+12 +0.10%"},
      {"ohms volts=1.79e308 amps=1", "ohms", ""},
      {"parallel r=1e-320 r=1e-320", "total", ""},
  };
  for (const auto& c : cases) {
    const std::string text = Calc(c.calc).text;
    const std::string line = text.substr(0, text.find('\n'));
    // The leading blank matters: the result may itself be named "ohms", at the start of the line,
    // and must not be taken for the unit. The 4 added below is the length of " ohm". Without the
    // assertion, a line lacking the unit would be cut at a meaningless place.
    const std::size_t unit = line.find(" ohm");
    ASSERT_NE(unit, std::string::npos) << c.calc << ": " << text;
    EXPECT_EQ(line.substr(unit + 4), c.nearest_text) << c.calc;
    const nlohmann::json nearest = CalcJson(c.calc)["nearest"][c.result];
    // Text and JSON must agree: the nearest object is null exactly in the cases whose line ends at
    // the unit.
    EXPECT_EQ(nearest.is_null(), std::string(c.nearest_text).empty()) << c.calc << nearest;
  }
}

// The 555 the other way: the textbook timings of a network already built.
TEST(CalcTimer, AnalysesANetworkFromItsParts) {
  const nlohmann::json astable = CalcJson("555-astable ra=1k rb=10k c=10u");
  const double ln2 = std::log(2.0);
  // The period is ln 2 x (ra + 2 rb) x c: 0.6931 x 21,000 x 10 uF is 0.1456 s, or 6.870 Hz. The
  // output is high while c charges through ra + rb (11,000 ohm) and low while it discharges
  // through rb alone, so the duty is 11/21, or 52.38 %.
  EXPECT_NEAR(astable["results"]["frequency"], 1 / (ln2 * 21000 * 10e-6), 1e-9);
  EXPECT_NEAR(astable["results"]["duty"], 100.0 * 11 / 21, 1e-9);
  EXPECT_NEAR(astable["results"]["high"], ln2 * 11000 * 10e-6, 1e-12);
  EXPECT_NEAR(astable["results"]["low"], ln2 * 10000 * 10e-6, 1e-12);
  EXPECT_EQ(astable["shown"]["frequency"], "6.870");
  const nlohmann::json monostable = CalcJson("555-monostable r=100k c=10u");
  // The monostable's delay is 1.1 x r x c: 1.1 x 100k x 10 uF is 1.1 s.
  EXPECT_NEAR(monostable["results"]["delay"], 1.1, 1e-12);
  EXPECT_EQ(monostable["shown"]["delay"], "1.100");
}

// The milliamperes the screen shows are thousandths of the ampere in results.
TEST(CalcJson, TheMilliampSignalIsInAmperes) {
  const nlohmann::json answer = CalcJson("telemetry-4-20ma max=100 reading=50");
  // Half of the range lies halfway between 4 and 20 mA: 4 + 16 x 50 / 100 is 12 mA. The result is
  // that divided by 1000, so it is compared to within a few units in the last place and not bit
  // for bit.
  EXPECT_EQ(answer["shown"]["signal"], "12.00");
  EXPECT_EQ(answer["units"]["signal"], "mA");
  EXPECT_DOUBLE_EQ(answer["results"]["signal"].get<double>(), 0.012);
}

struct EngineeringCase {
  const char* calc;
  const char* text;  // under a UTF-8 locale
};

// Results no screen shows: four significant digits and an SI prefix in
// text, the whole double in JSON, and the shown texts stand for the results.
TEST(CalcEngineeringForm, GivenPartsKeepTheirSignificantDigits) {
  // Each result takes its own prefix, so one answer can mix them: with c=1n, high is 1.386 µs but
  // low is 693.1 ns. Trailing zeros stay, since 1.100 has four significant digits. The case of the
  // letter decides the scale: r=1m is a milliohm, and 1.1 x 1e-3 x 1e-12 gives 1.1 fs.
  const EngineeringCase cases[] = {
      {"555-astable ra=1k rb=1k c=1n",
       "frequency: 480.9 kHz\nduty: 66.67 %\nhigh: 1.386 \u00B5s\nlow: 693.1 ns\n"},
      {"555-astable ra=10M rb=10M c=1000u",
       "frequency: 48.09 \u00B5Hz\nduty: 66.67 %\nhigh: 13.86 ks\nlow: 6.931 ks\n"},
      {"555-astable ra=1k rb=10k c=10u",
       "frequency: 6.870 Hz\nduty: 52.38 %\nhigh: 76.25 ms\nlow: 69.31 ms\n"},
      {"555-monostable r=10k c=100p", "delay: 1.100 \u00B5s\n"},
      // The ends of the ranges: a femtosecond and a thousand years.
      {"555-monostable r=1m c=1p", "delay: 1.100 fs\n"},
      {"555-monostable r=1G c=1000", "delay: 1.100 Ts\n"},
  };
  const ScratchFolder folder;
  for (const EngineeringCase& c : cases) {
    // The locale is set for this run alone. Without it the expected "µ" would depend on the
    // environment the tests are started from.
    const ProgramOutput text = RunProgram(folder, "calc " + std::string(c.calc), "LC_ALL=C.UTF-8");
    EXPECT_EQ(text.status, 0) << c.calc;
    EXPECT_EQ(text.text, c.text) << c.calc;
    const ProgramOutput json =
        RunProgram(folder, "calc " + std::string(c.calc) + " --json", "LC_ALL=C.UTF-8");
    const nlohmann::json answer = nlohmann::json::parse(json.text);
    // This constructor takes a pointer and a length, so it copies the text up to the first blank:
    // the calculator's name. A case therefore needs at least one parameter after the name; with no
    // blank the length would be npos and the constructor would throw.
    const std::string calculator(c.calc, std::string_view(c.calc).find(' '));
    ExpectSiResultsAreTheShownValues(calculator, answer);
  }
  const nlohmann::json astable = CalcJson("555-astable ra=1k rb=1k c=1n");
  // Exact equality shows that JSON carries the whole double and not the four digits of the text.
  // The factors are multiplied from left to right; another grouping could change the last bit and
  // fail here.
  EXPECT_EQ(astable["results"]["high"], std::log(2.0) * 2000 * 1e-9);
}

TEST(CalcEngineeringForm, MicroIsAnAsciiUOutsideUtf8) {
  const ScratchFolder folder;
  EXPECT_EQ(RunProgram(folder, "calc 555-monostable r=10k c=100p", "LC_ALL=C").text,
            "delay: 1.100 us\n");
  // env -i starts the program with an empty environment, so no locale variable is set at all, and
  // that must count as a locale without UTF-8.
  EXPECT_EQ(RunProgram(folder, "calc 555-monostable r=10k c=100p", "env -i").text,
            "delay: 1.100 us\n");
}

// The parts a design is built from, and the best combinations, follow the
// same rule as the answer: "µ" under UTF-8, "u" elsewhere.
TEST(CalcEngineeringForm, BuiltPartsAndCombinationsWriteMicroAsTheLocaleCan) {
  const ScratchFolder folder;
  const std::string built = "calc 555-monostable delay=10m c=1u --series E12";
  // The search includes the indentation and "(given)", so it finds the line of the part the user
  // fixed, c, and not one of the parts chosen from the series.
  EXPECT_NE(RunProgram(folder, built, "LC_ALL=C.UTF-8").text.find("  c: 1.000 \u00b5F (given)\n"),
            std::string::npos);
  EXPECT_NE(RunProgram(folder, built, "LC_ALL=C").text.find("  c: 1.000 uF (given)\n"),
            std::string::npos);
  // Checks that the ASCII spelling is absent, not a fixed answer, so the combinations found may
  // change without touching this test.
  EXPECT_EQ(RunProgram(folder, "calc resistor-combination target=1m series=E6", "LC_ALL=C.UTF-8")
                .text.find(" uohm"),
            std::string::npos);
}

// What a screen shows keeps the screen's mask and unit, under any locale.
TEST(CalcEngineeringForm, ResultsAScreenShowsKeepItsMask) {
  const ScratchFolder folder;
  // 159,236 is 1 / (2 x 3.14 x 1e-6), the figure that pi taken as 3.14 gives; full pi would give
  // 159,155. Engineering form would write 159.2 kHz, so the comma and the plain Hz show that the
  // mask was kept. The coil below likewise keeps its ASCII "uH" under UTF-8.
  EXPECT_EQ(RunProgram(folder, "calc resonance l=1m c=1n", "LC_ALL=C.UTF-8").text,
            "frequency: 159,236 Hz\n");
  EXPECT_EQ(RunProgram(folder, "calc coil-inductance radius=0.5 length=1 turns=20",
                       "LC_ALL=C.UTF-8")
                .text,
            "inductance: 6.897 uH\n");
}

struct UnbuildableCase {
  const char* calc;
  const char* shown;     // the result's line on standard output
  const char* warning;   // the line on standard error, after "voltarix: calc NAME: "
  const char* result;    // the warning's result in JSON
  const char* problem;   // and its problem
};

// Designs no part can build: the answer as the screen shows it, a warning
// that says which result and why, and status 1.
TEST(CalcUnbuildable, IsAnAnswerWithAWarningAndStatusOne) {
  // The sign follows from the inputs: the multiplier is 0.01 V / 1 mA - 50 ohm, or -40, and
  // exactly 0 at 0.05 V. Zero is judged on the rounded result: 1 ms / (1.1 x 470 uF) is about 1.9
  // ohm, yet r counts as zero. The reasons differ with the problem as well as the calculator, so
  // negative and zero each have a case where both can occur.
  const UnbuildableCase cases[] = {
      {"555-astable frequency=1k duty=120 c=100n", "rb: -2.8900 kohm",
       "rb is negative: no astable circuit has a duty cycle above 100 %", "rb", "negative"},
      {"555-astable frequency=1k duty=100 c=100n", "rb: 0.0000 kohm",
       "rb is zero: the duty cycle is 100 %, or too near it for this frequency and capacitor",
       "rb", "zero"},
      {"555-monostable delay=1m c=470u", "r: 0.000 kohm",
       "r is zero: c is too large for so short a delay", "r", "zero"},
      {"zener vin-min=5 vin-max=15 load-min=0 load-max=50m zener=9.1", "series: -75 ohm",
       "series is negative: the zener voltage is above the lowest input voltage", "series",
       "negative"},
      {"voltage-divider supply=5 tap=12 load=0.1", "r1: -63.64 ohm",
       "r1 is negative: a divider needs a supply above the tap voltage and a load current "
       "above 0",
       "r1", "negative"},
      {"voltage-divider supply=5 tap=-1 load=0.1", "r2: -100.00 ohm",
       "r2 is negative: a divider needs a tap voltage and a load current above 0", "r2",
       "negative"},
      {"voltmeter-multiplier meter=50 volts=0.01 full-scale=1m", "multiplier: -40 ohm",
       "multiplier is negative: the meter alone drops more than the voltage wanted at full "
       "scale",
       "multiplier", "negative"},
      {"voltmeter-multiplier meter=50 volts=0.05 full-scale=1m", "multiplier: 0 ohm",
       "multiplier is zero: the meter alone drops the voltage wanted at full scale",
       "multiplier", "zero"},
      {"t-pad input=600 output=150 attenuation=11.44", "series-out: 0.00 ohm",
       "series-out is zero: the attenuation is the least that matches these impedances: give a "
       "little more",
       "series-out", "zero"},
      {"t-pad input=600 output=600 attenuation=200", "shunt: 0.00 ohm",
       "shunt is zero: the attenuation is so large that this arm rounds to 0", "shunt", "zero"},
      {"pi-pad input=600 output=600 attenuation=0.0001", "series: 0.00 ohm",
       "series is zero: the attenuation is so small that this arm rounds to 0", "series", "zero"},
      {"ammeter-shunt meter=50 full-scale=1m range=1m", "shunt: undefined",
       "shunt is undefined: a shunt needs a range above the meter's full scale and a meter "
       "resistance above 0",
       "shunt", "undefined"},
  };
  const ScratchFolder folder;
  for (const UnbuildableCase& c : cases) {
    const std::string args = "calc " + std::string(c.calc);
    const std::string name(c.calc, std::string_view(c.calc).find(' '));
    // Each stream is captured in a run of its own, so an answer on the wrong stream or a warning
    // mixed into the answer is noticed.
    const ProgramOutput out = RunProgram(folder, args + " 2>/dev/null");
    EXPECT_EQ(out.status, 1) << c.calc;
    EXPECT_NE(out.text.find(std::string(c.shown) + "\n"), std::string::npos) << out.text;
    // The order of the redirections matters: standard error is first joined to the captured
    // output, and only then is standard output thrown away. The other way round, both would go to
    // /dev/null.
    const ProgramOutput error = RunProgram(folder, args + " 2>&1 >/dev/null");
    EXPECT_EQ(error.status, 1);
    EXPECT_EQ(error.text, "voltarix: calc " + name + ": " + c.warning + "\n");
    const ProgramOutput json = RunProgram(folder, args + " --json 2>/dev/null");
    EXPECT_EQ(json.status, 1);
    const nlohmann::json warnings = nlohmann::json::parse(json.text)["warnings"];
    // Stops the test if the count is wrong, so the indexing below cannot reach past the end of the
    // array.
    ASSERT_EQ(warnings.size(), 1u) << warnings.dump();
    EXPECT_EQ(warnings[0]["result"], c.result);
    EXPECT_EQ(warnings[0]["problem"], c.problem);
    // Rebuilds the text warning from the three JSON fields, "rb" + " is " + "negative" + ": " +
    // reason, so the two forms cannot drift apart in wording.
    EXPECT_EQ(c.warning, std::string(c.result) + " is " + c.problem + ": " +
                             warnings[0]["reason"].get<std::string>());
  }
}

// Each result no part can be has its own line, in the order of the results.
TEST(CalcUnbuildable, WarnsOfEveryResultOnItsOwnLine) {
  const ScratchFolder folder;
  const ProgramOutput error =
      RunProgram(folder, "calc voltage-divider supply=5 tap=5 load=0 2>&1 >/dev/null");
  EXPECT_EQ(error.status, 1);
  EXPECT_EQ(error.text,
            "voltarix: calc voltage-divider: r1 is undefined: a divider needs a supply above the "
            "tap voltage and a load current above 0\n"
            "voltarix: calc voltage-divider: r2 is undefined: a divider needs a tap voltage and a "
            "load current above 0\n");
}

TEST(CalcUnbuildable, TheHelpNamesEachExitStatus) {
  const ProgramOutput help = Calc("--help");
  EXPECT_EQ(help.status, 0);
  // The sentence has to stay on one line of the help as far as the "2"; folding it earlier would
  // break this search.
  EXPECT_NE(help.text.find("Exit status: 0 an answer; 1 an answer that is no buildable design; 2"),
            std::string::npos)
      << help.text;
}

// A design that parts can build says nothing on standard error.
TEST(CalcUnbuildable, ABuildableDesignIsStatusZeroWithoutWarnings) {
  const ScratchFolder folder;
  const ProgramOutput error =
      RunProgram(folder, "calc 555-astable frequency=1k duty=60 c=100n 2>&1 >/dev/null");
  // The status is still the program's own with its answer discarded, so one run checks both the
  // silence and the 0.
  EXPECT_EQ(error.status, 0);
  EXPECT_EQ(error.text, "");
  EXPECT_TRUE(CalcJson("555-astable frequency=1k duty=60 c=100n")["warnings"].empty());
}

TEST(CalcCoax, TakesAMaterialByNameOrItsConstant) {
  // The input is reported as the number used, 2.1, and not as the name typed. The pairs below show
  // that a name and its constant give the same text, and that "Teflon" with a capital is accepted.
  EXPECT_EQ(CalcJson("coax inner=1 outer=3.5 dielectric=teflon")["inputs"]["dielectric"], 2.1);
  EXPECT_EQ(Calc("coax inner=1 outer=3.5 dielectric=air").text,
            Calc("coax inner=1 outer=3.5 dielectric=1").text);
  EXPECT_EQ(Calc("coax inner=1 outer=3.5 dielectric=Teflon").text,
            Calc("coax inner=1 outer=3.5 dielectric=2.1").text);
}

TEST(CalcList, DescribesEveryCalculatorOnce) {
  const ProgramOutput out = Calc("--list --json");
  ASSERT_EQ(out.status, 0);
  const nlohmann::json list = nlohmann::json::parse(out.text);
  const std::string text = Calc("--list").text;
  std::set<std::string> names;
  for (const nlohmann::json& calculator : list) {
    // insert reports false for a name already in the set, so this is the check that no calculator
    // is listed twice.
    EXPECT_TRUE(names.insert(calculator["name"]).second) << calculator["name"];
    EXPECT_TRUE(calculator["menu"] == "electronics" || calculator["menu"] == "electrical");
    const std::string item = calculator["item"];
    EXPECT_TRUE(item.size() == 1 && item[0] >= 'A' && item[0] <= 'S') << item;
    EXPECT_FALSE(calculator["title"].get<std::string>().empty());
    EXPECT_FALSE(calculator["parameters"].empty());
    EXPECT_FALSE(calculator["results"].empty());
    // The two blanks end the name, so a longer name that merely begins with this one does not
    // count as a match.
    EXPECT_NE(text.find(calculator["name"].get<std::string>() + "  "), std::string::npos)
        << "not in the text form";
  }
  // The loop above accepts whatever names the list has; these are pinned one by one, so renaming
  // or dropping one of them fails here.
  for (const char* fixed :
       {"ohms", "555-astable", "555-monostable", "resonance", "parallel", "temperature", "coax"}) {
    EXPECT_TRUE(names.count(fixed)) << fixed;
  }
}

// Every parameter line of the text list has its unit in one column, the
// longest parameter name included.
TEST(CalcList, TextListKeepsTheUnitsInOneColumn) {
  const nlohmann::json list = nlohmann::json::parse(Calc("--list --json").text);
  std::istringstream text(Calc("--list").text);
  std::set<std::string> names;
  for (const nlohmann::json& calculator : list) {
    for (const nlohmann::json& parameter : calculator["parameters"]) names.insert(parameter["name"]);
  }
  std::set<std::size_t> unit_columns;
  for (std::string line; std::getline(text, line);) {
    // What remains after this filter must be parameter lines: any other line indented by four
    // blanks, such as a folded continuation, would fail the name check below.
    if (!line.starts_with("    ") || line.starts_with("    results:")) continue;
    const std::size_t name_end = line.find(' ', 4);
    ASSERT_TRUE(names.count(line.substr(4, name_end - 4))) << line;
    // Records the column where the first text after the name begins. With the units aligned the
    // set ends up with one number; a name too long for its column would push its unit to the right
    // and add a second.
    unit_columns.insert(line.find_first_not_of(' ', name_end));
  }
  EXPECT_EQ(unit_columns.size(), 1u);
}

TEST(CalcList, ListsParametersWithUnitAndMeaningAndResultsWithUnit) {
  const nlohmann::json list = nlohmann::json::parse(Calc("--list --json").text);
  const auto ohms = std::find_if(list.begin(), list.end(),
                                 [](const nlohmann::json& c) { return c["name"] == "ohms"; });
  ASSERT_NE(ohms, list.end());
  EXPECT_EQ((*ohms)["menu"], "electronics");
  EXPECT_EQ((*ohms)["item"], "H");
  EXPECT_EQ(
      (*ohms)["parameters"][2],
      nlohmann::json::parse(R"({"name": "ohms", "unit": "ohm", "meaning": "the resistance"})"));
  EXPECT_EQ((*ohms)["results"][3], nlohmann::json::parse(R"({"name": "watts", "unit": "W"})"));
}

// Options as the top level reads them: abbreviated, anywhere, "--" ending them.
TEST(CalcOptions, AreReadTheGnuWay) {
  const std::string json = Calc("ohms volts=12 amps=2 --json").text;
  // "--js" is enough to mean --json and "--he" to mean --help. A new option beginning with the
  // same letters would make them ambiguous and fail here.
  EXPECT_EQ(Calc("--js ohms volts=12 amps=2").text, json);
  EXPECT_EQ(Calc("ohms -- volts=12 amps=2").text, Calc("ohms volts=12 amps=2").text);
  EXPECT_EQ(Calc("--he").text, Calc("-h").text);
  EXPECT_TRUE(Calc("--he").text.starts_with("Usage: voltarix calc NAME")) << Calc("--he").text;
}

// Values as people write them, and as a shell quote may leave them.
TEST(CalcValues, TakeTheUnitInAnyCaseMegaAndBlanks) {
  // The single quotes are for the shell: they keep the blanks inside the argument, so the program
  // itself has to drop them on both sides of the value.
  EXPECT_EQ(Calc("resonance l=10mh 'c= 100nf '").text, Calc("resonance l=10m c=100n").text);
  EXPECT_EQ(Calc("ohms ohms=R47 amps=1").text, Calc("ohms ohms=0.47 amps=1").text);
  // MEG is a million although a bare m is a thousandth, and both appear on this line: 1MEG is 1M
  // and 10mv is 0.01 V.
  EXPECT_EQ(Calc("ohms ohms=1MEG volts=10mv").text, Calc("ohms ohms=1M volts=0.01").text);
}

// One calculator described, by --list NAME or NAME --help alike: its
// parameters, the meaning of a bare capacitance, an example and its answer.
TEST(CalcDescribe, GivesParametersResultsAndAnExampleWithItsOutput) {
  const ProgramOutput described = Calc("--list 555-astable");
  EXPECT_EQ(described.status, 0);
  EXPECT_EQ(Calc("555-astable --help").text, described.text);
  const std::string& text = described.text;
  EXPECT_TRUE(text.starts_with("Usage: voltarix calc 555-astable [PARAM=VALUE]... [--json]\n"))
      << text;
  // The exact blanks are part of the check: the unit column starts two blanks after the longest
  // name, "frequency", so "duty" is followed by seven. A longer parameter name would move the
  // column.
  EXPECT_NE(text.find("\n  duty       %    design: the duty cycle wanted, above 50\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nResults (name, unit): ra (ohm), rb (ohm), frequency (Hz)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("A bare number for c is in farads"), std::string::npos) << text;
  const std::string example = "Example: voltarix calc 555-astable frequency=1k duty=60 c=100n\n";
  const std::size_t at = text.find(example);
  ASSERT_NE(at, std::string::npos) << text;
  std::string answer;
  std::istringstream lines(Calc("555-astable frequency=1k duty=60 c=100n").text);
  // Runs the example for real and indents its answer by two blanks. The description must end with
  // exactly this text, so the printed example cannot go stale and nothing may follow it.
  for (std::string line; std::getline(lines, line);) answer += "  " + line + "\n";
  EXPECT_EQ(text.substr(at + example.size()), answer);
  // ohms takes no capacitance, so the note about bare numbers must not appear in its description.
  EXPECT_EQ(Calc("ohms --help").text.find("bare number"), std::string::npos);
  // Folded to the terminal's width, apart from the example's own answer.
  std::istringstream all(text.substr(0, at));
  for (std::string line; std::getline(all, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST(CalcDescribe, AsJsonIsTheCalculatorsEntryOfTheList) {
  const nlohmann::json list = nlohmann::json::parse(Calc("--list --json").text);
  const nlohmann::json one = nlohmann::json::parse(Calc("--list resonance --json").text);
  // Even for one calculator the JSON is an array, so a reader of the whole list can read this form
  // unchanged.
  ASSERT_EQ(one.size(), 1u);
  for (const auto& entry : list) {
    if (entry["name"] == "resonance") {
      EXPECT_EQ(one[0], entry);
    }
  }
}

using ErrorCase = CalcErrorCase;

// Each case becomes a test of its own, so one wrong message does not hide the others.
class CalcErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CalcErrorTest, IsOneLineOnStandardErrorAndStatusTwo) { ExpectCalcError(GetParam()); }

// Sixteen is the most that parallel accepts; the case below adds r=17 to reach the first count
// refused.
const std::string kSixteenResistors =
    "r=1 r=2 r=3 r=4 r=5 r=6 r=7 r=8 r=9 r=10 r=11 r=12 r=13 r=14 r=15 r=16";

// A case holds its name, the arguments as the shell reads them and the expected message. The name
// becomes part of the test's name, so it must be unique and made of letters and digits. Mistakes
// in the use of options end with kTry, while a wrong value or parameter explains itself and does
// not. duty=50 sits on the limit, which is itself refused. In the last case the shell's printf
// makes a real ESC byte, which must come back as the four characters \033.
INSTANTIATE_TEST_SUITE_P(
    Errors, CalcErrorTest,
    ::testing::Values(
        ErrorCase{"UnknownName", "ohm volts=1",
                  "calc: unknown calculator 'ohm' (voltarix calc --list shows them)"},
        ErrorCase{"UnknownOption", "ohms --text", "calc: unknown option '--text'" + kTry},
        ErrorCase{"ValueForAFlag", "ohms volts=1 amps=1 --json=x",
                  "calc: option --json takes no value" + kTry},
        ErrorCase{"NoName", "--json",
                  "calc: a calculator name is needed (voltarix calc --list shows them)" + kTry},
        ErrorCase{"ListWithAssignments", "--list ohms volts=1",
                  "calc: --list takes one calculator name at most" + kTry},
        ErrorCase{"DescribeUnknown", "ohm --help",
                  "calc: unknown calculator 'ohm' (voltarix calc --list shows them)"},
        ErrorCase{"BatchWithAName", "--batch ohms",
                  "calc: --batch reads its calculations from standard input only" + kTry},
        ErrorCase{"BatchAndList", "--batch --list",
                  "calc: --batch and --list exclude each other" + kTry},
        ErrorCase{"TwoScales", "ohms volts=1e3k amps=2",
                  "calc ohms: volts=1e3k: an exponent and a prefix are two scales (write 1e3 or "
                  "1k, not 1e3k)"},
        ErrorCase{"UnknownParameter", "ohms volts=12 current=2",
                  "calc ohms: unknown parameter 'current' (ohms takes volts, amps, ohms, watts)"},
        ErrorCase{"NotAnAssignment", "ohms volts=12 amps", "calc ohms: 'amps' is not PARAM=VALUE"},
        ErrorCase{"GivenTwice", "ohms volts=12 volts=6", "calc ohms: volts is given twice"},
        ErrorCase{"Missing", "555-monostable c=10u",
                  "calc 555-monostable: missing parameter delay"},
        ErrorCase{"NotANumber", "ohms volts=twelve amps=2",
                  "calc ohms: volts=twelve: not a number"},
        ErrorCase{"Comma", "ohms volts=1,000 amps=2",
                  "calc ohms: volts=1,000: a comma is not part of a number (write 1000, or 1.5)"},
        ErrorCase{"UnitThatDoesNotMatch", "ohms volts=12A amps=2",
                  "calc ohms: volts=12A: the unit A is not V"},
        ErrorCase{"UnknownMaterial", "coax inner=1 outer=3.5 dielectric=glass",
                  "calc coax: dielectric=glass: not a number, nor one of polyethylene, "
                  "polystyrene, teflon, air, silicone-rubber, butyl-rubber, neoprene"},
        ErrorCase{"ScreenRefusal", "555-astable frequency=1000 duty=50 c=0.1u",
                  "calc 555-astable: duty must be above 50 percent"},
        ErrorCase{"TwoValuesNeeded", "ohms volts=12",
                  "calc ohms: give exactly two of volts, amps, ohms and watts, both above 0"},
        ErrorCase{"DesignAndAnalysis", "555-monostable delay=1 r=10k c=10u",
                  "calc 555-monostable: give either delay and c (design) or r and c (analysis), "
                  "not both"},
        ErrorCase{"BothDirections", "temperature f=1 c=2",
                  "calc temperature: give either f or c, not both"},
        ErrorCase{"OneResistor", "parallel r=100",
                  "calc parallel: give at least two r values (r=100 r=220)"},
        ErrorCase{"SeventeenResistors", "parallel " + kSixteenResistors + " r=17",
                  "calc parallel: give at most 16 r values"},
        ErrorCase{"ZeroResistor", "parallel r=100 r=0", "calc parallel: r must be above 0"},
        ErrorCase{"NoSignalNorReading", "telemetry-4-20ma max=100 signal=0",
                  "calc telemetry-4-20ma: give a signal or a reading above 0"},
        ErrorCase{"ControlCharactersEchoed", "\"$(printf 'x\\033[2J')\"",
                  "calc: unknown calculator 'x\\033[2J' (voltarix calc --list shows them)"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vlx::testing
