// voltarix calc as a person and a program see it: the text and JSON
// answers, the list of calculators, and one error line with status 2 and
// nothing on standard output for each kind of mistake.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "program_runner.h"

namespace vlx::testing {
namespace {

// Standard output alone, with the status.
ProgramOutput Calc(const std::string& args) {
  const ScratchFolder folder;
  return RunProgram(folder, "calc " + args + " 2>/dev/null");
}

nlohmann::json CalcJson(const std::string& args) {
  const ProgramOutput out = Calc(args + " --json");
  EXPECT_EQ(out.status, 0) << args;
  return nlohmann::json::parse(out.text);
}

TEST(CalcText, OneLinePerResultWithTheNearestStandardValuesOfAResistance) {
  const ProgramOutput out = Calc("ohms volts=12 amps=2");
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.text,
            "ohms: 6.0000 ohm  nearest E12 5.6 -6.67%, E24 6.2 +3.33%, E96 6.04 +0.67%\n"
            "watts: 24.0000 W\n");
}

TEST(CalcText, ShowsTheScreensUnitAndUndefined) {
  EXPECT_EQ(Calc("555-monostable delay=1 c=10u").text,
            "r: 90.910 kohm  nearest E12 100k +10.00%, E24 91k +0.10%, E96 90.9k -0.01%\n");
  EXPECT_EQ(Calc("db-power reference=1 measured=0").text, "gain: undefined\n");
  EXPECT_EQ(Calc("coil-inductance radius=0.5 length=1 turns=20").text, "inductance: 6.897 uH\n");
}

TEST(CalcJson, GivesInputsAndResultsInSiUnitsTheShownTextsAndNearestValues) {
  const nlohmann::json answer = CalcJson("555-astable frequency=1k duty=60% c=0.1u");
  const nlohmann::json expected = nlohmann::json::parse(R"({
    "calculator": "555-astable",
    "inputs": {"frequency": 1000.0, "duty": 60.0, "c": 1e-07},
    "results": {"ra": 2890.0, "rb": 5770.0},
    "shown": {"ra": "2.8900", "rb": "5.7700"},
    "nearest": {"ra": {"E12": 2700.0, "E24": 3000.0, "E96": 2870.0},
                "rb": {"E12": 5600.0, "E24": 5600.0, "E96": 5760.0}}})");
  EXPECT_EQ(answer, expected);
  std::vector<std::string> keys;
  const auto in_order = nlohmann::ordered_json::parse(Calc("ohms volts=1 amps=1 --json").text);
  for (const auto& item : in_order.items()) keys.push_back(item.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"calculator", "inputs", "results", "shown", "nearest"}));
}

TEST(CalcJson, ResultsAreRoundedAsOnTheScreenBeforeTheMask) {
  // The series resistance is rounded to tenths first; the mask shows it whole.
  const nlohmann::json answer =
      CalcJson("zener vin-min=12 vin-max=15 load-min=10m load-max=50m zener=9.1");
  EXPECT_EQ(answer["results"]["series"], 52.7);
  EXPECT_EQ(answer["shown"]["series"], "53");
  EXPECT_EQ(answer["nearest"]["series"]["E24"], 51.0);
}

// A value the screen keeps as a float reads as that float's own decimal.
TEST(CalcJson, SinglePrecisionResultsAreTheirShortestDecimal) {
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
  const nlohmann::json undefined = CalcJson("resonance c=0 l=100u");
  EXPECT_TRUE(undefined["results"]["frequency"].is_null());
  EXPECT_EQ(undefined["shown"]["frequency"], "undefined");
  const nlohmann::json parallel = CalcJson("parallel r=100 r=100 r=50");
  EXPECT_EQ(parallel["inputs"]["r"], nlohmann::json::parse("[100.0, 100.0, 50.0]"));
  EXPECT_EQ(parallel["results"]["total"], 25.0);
}

TEST(CalcJson, ANegativeResistanceHasNoNearestValues) {
  const nlohmann::json answer = CalcJson("voltage-divider supply=5 tap=12 load=0.1");
  EXPECT_EQ(answer["shown"]["r1"], "-63.64");
  EXPECT_TRUE(answer["nearest"]["r1"].is_null());
  EXPECT_EQ(answer["nearest"]["r2"]["E12"], 1200.0);
}

// The 555 the other way: the textbook timings of a network already built.
TEST(CalcTimer, AnalysesANetworkFromItsParts) {
  const nlohmann::json astable = CalcJson("555-astable ra=1k rb=10k c=10u");
  const double ln2 = std::log(2.0);
  EXPECT_NEAR(astable["results"]["frequency"], 1 / (ln2 * 21000 * 10e-6), 1e-9);
  EXPECT_NEAR(astable["results"]["duty"], 100.0 * 11 / 21, 1e-9);
  EXPECT_NEAR(astable["results"]["high"], ln2 * 11000 * 10e-6, 1e-12);
  EXPECT_NEAR(astable["results"]["low"], ln2 * 10000 * 10e-6, 1e-12);
  EXPECT_EQ(astable["shown"]["frequency"], "6.870");
  const nlohmann::json monostable = CalcJson("555-monostable r=100k c=10u");
  EXPECT_NEAR(monostable["results"]["delay"], 1.1, 1e-12);
  EXPECT_EQ(monostable["shown"]["delay"], "1.100000");
}

TEST(CalcCoax, TakesAMaterialByNameOrItsConstant) {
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
    EXPECT_TRUE(names.insert(calculator["name"]).second) << calculator["name"];
    EXPECT_TRUE(calculator["menu"] == "electronics" || calculator["menu"] == "electrical");
    const std::string item = calculator["item"];
    EXPECT_TRUE(item.size() == 1 && item[0] >= 'A' && item[0] <= 'S') << item;
    EXPECT_FALSE(calculator["title"].get<std::string>().empty());
    EXPECT_FALSE(calculator["parameters"].empty());
    EXPECT_FALSE(calculator["results"].empty());
    EXPECT_NE(text.find(calculator["name"].get<std::string>() + "  "), std::string::npos)
        << "not in the text form";
  }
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
    if (!line.starts_with("    ") || line.starts_with("    results:")) continue;
    const std::size_t name_end = line.find(' ', 4);
    ASSERT_TRUE(names.count(line.substr(4, name_end - 4))) << line;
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
  EXPECT_EQ(Calc("--js ohms volts=12 amps=2").text, json);
  EXPECT_EQ(Calc("ohms -- volts=12 amps=2").text, Calc("ohms volts=12 amps=2").text);
  EXPECT_EQ(Calc("--he").text, Calc("-h").text);
  EXPECT_TRUE(Calc("--he").text.starts_with("Usage: voltarix calc NAME")) << Calc("--he").text;
}

// Values as people write them, and as a shell quote may leave them.
TEST(CalcValues, TakeTheUnitInAnyCaseMegaAndBlanks) {
  EXPECT_EQ(Calc("resonance l=10mh 'c= 100nf '").text, Calc("resonance l=10m c=100n").text);
  EXPECT_EQ(Calc("ohms ohms=R47 amps=1").text, Calc("ohms ohms=0.47 amps=1").text);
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
  for (std::string line; std::getline(lines, line);) answer += "  " + line + "\n";
  EXPECT_EQ(text.substr(at + example.size()), answer);
  EXPECT_EQ(Calc("ohms --help").text.find("bare number"), std::string::npos);
  // Folded to the terminal's width, apart from the example's own answer.
  std::istringstream all(text.substr(0, at));
  for (std::string line; std::getline(all, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST(CalcDescribe, AsJsonIsTheCalculatorsEntryOfTheList) {
  const nlohmann::json list = nlohmann::json::parse(Calc("--list --json").text);
  const nlohmann::json one = nlohmann::json::parse(Calc("--list resonance --json").text);
  ASSERT_EQ(one.size(), 1u);
  for (const auto& entry : list) {
    if (entry["name"] == "resonance") {
      EXPECT_EQ(one[0], entry);
    }
  }
}

struct ErrorCase {
  std::string name;
  std::string args;
  std::string line;  // on standard error
  friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.args; }
};

class CalcErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CalcErrorTest, IsOneLineOnStandardErrorAndStatusTwo) {
  const ScratchFolder folder;
  const ProgramOutput out = RunProgram(folder, "calc " + GetParam().args + " 2>/dev/null");
  EXPECT_EQ(out.status, 2);
  EXPECT_EQ(out.text, "") << "standard output";
  const ProgramOutput error = RunProgram(folder, "calc " + GetParam().args + " 2>&1 >/dev/null");
  EXPECT_EQ(error.text, "voltarix: " + GetParam().line + "\n");
}

// The line that follows a mistake in how the command is called.
const std::string kTry = "\nTry 'voltarix calc --help' for more information.";

const std::string kSixteenResistors =
    "r=1 r=2 r=3 r=4 r=5 r=6 r=7 r=8 r=9 r=10 r=11 r=12 r=13 r=14 r=15 r=16";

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
