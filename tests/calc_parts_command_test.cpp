// voltarix calc with standard parts: --series and its tolerances on a
// design, and resistor-combination, as a person and a program see them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "calc_runs.h"

namespace vlx::testing {
namespace {

// A design with --series is answered twice: first the exact parts with their nearest standard
// values, then the circuit worked out again from the E12 parts. No tolerance is given here, so the
// resistors take the 10 % that goes with E12 and the capacitor 0 %.
TEST(CalcSeries, TextGivesThePartsAndWhatTheyDo) {
  const ProgramOutput out = Calc("555-astable frequency=1k duty=60 c=100n --series E12");
  EXPECT_EQ(out.status, 0);
  // The achieved figures come from the rounded parts: 2.7k + 2 * 5.6k is 13.9k, which with 100 nF
  // gives 1.038 kHz, and 8.3k / 13.9k is 59.71 %. At the frequency limits both resistors are off
  // the same way. The duty limits need them off in opposite ways, since equal shifts cancel: ra 10
  // % low with rb 10 % high gives 8.59k / 14.75k, or 58.24 %.
  EXPECT_EQ(out.text,
            "ra: 2.8900 kohm  nearest E12 2.7k -6.57%, E24 3k +3.81%, E96 2.87k -0.69%\n"
            "rb: 5.7700 kohm  nearest E12 5.6k -2.95%, E24 5.6k -2.95%, E96 5.76k -0.17%\n"
            "built from E12 parts, resistors 10 %, capacitors 0 %:\n"
            "  ra: 2.700 kohm (designed 2.890 kohm)\n"
            "  rb: 5.600 kohm (designed 5.770 kohm)\n"
            "  c: 100.0 nF (given)\n"
            "  frequency: 1.038 kHz, +3.79 % from 1.000 kHz; 943.6 Hz to 1.153 kHz over the "
            "tolerances\n"
            "  duty: 59.71 %, -0.48 % from 60.00 %; 58.24 % to 61.38 % over the tolerances\n");
}

TEST(CalcSeries, AToleranceOfZeroGivesNoRangeAndAnUnbuildablePartNoValue) {
  // The design is 10 V / 1 mA less the meter's 50 ohm, so 9950 ohm. With the 10k part full scale
  // becomes 10050 ohm * 1 mA, or 10.05 V. Both tolerances are 0, so there is no spread to print
  // and the volts line ends after the deviation.
  EXPECT_EQ(Calc("voltmeter-multiplier meter=50 volts=10 full-scale=1m --series E24 "
                 "--tolerance 0")
                .text,
            "multiplier: 9950 ohm  nearest E12 10k +0.50%, E24 10k +0.50%, E96 10k +0.50%\n"
            "built from E24 parts, resistors 0 %, capacitors 0 %:\n"
            "  multiplier: 10.00 kohm (designed 9.950 kohm)\n"
            "  volts: 10.05 V, +0.50 % from 10.00 V\n");
  // A 12 V tap on a 5 V supply makes r1 negative. No series holds such a value, so the designed
  // one is listed unrounded.
  const std::string unbuildable =
      Calc("voltage-divider supply=5 tap=12 load=0.1 --series E12").text;
  EXPECT_NE(unbuildable.find("  r1: -63.64 ohm (designed -63.64 ohm)\n"), std::string::npos)
      << unbuildable;
  // The achieved value and its deviation both give way to "undefined", but the wanted voltage is
  // still shown.
  EXPECT_NE(unbuildable.find("  tap: undefined from 12.00 V\n"), std::string::npos) << unbuildable;
}

TEST(CalcSeries, JsonHoldsThePartsAndTheAchievedValues) {
  // Option names may be shortened and the series typed in lower case; the answer still says E24.
  // That series brings 5 % for resistors, while the capacitor tolerance is echoed even though a
  // pad is built from resistors alone.
  const nlohmann::json answer =
      CalcJson("t-pad input=600 output=150 attenuation=20 --ser=e24 --c-tol 5");
  const nlohmann::json& built = answer["built"];
  EXPECT_EQ(built["series"], "E24");
  EXPECT_EQ(built["tolerance"], 5.0);
  EXPECT_EQ(built["c_tolerance"], 5.0);
  EXPECT_EQ(built["parts"]["series-in"],
            nlohmann::json::parse(
                R"({"value": 560.0, "unit": "ohm", "designed": 551.5, "tolerance": 5.0})"));
  // These checks hold whatever the exact figures are: the limits enclose the value, and the
  // deviation is a percentage of the wanted value, not of the achieved one.
  for (const char* name : {"loss", "input-impedance", "output-impedance"}) {
    const nlohmann::json& a = built["achieved"][name];
    ASSERT_TRUE(a.is_object()) << name;
    EXPECT_LE(a["lowest"].get<double>(), a["value"].get<double>()) << name;
    EXPECT_GE(a["highest"].get<double>(), a["value"].get<double>()) << name;
    const double wanted = a["wanted"], value = a["value"];
    EXPECT_NEAR(a["deviation"].get<double>(), (value - wanted) / wanted * 100, 1e-9) << name;
  }
  EXPECT_EQ(built["achieved"]["loss"]["wanted"], 20.0);
  // Without --series the key is left out altogether, so a program can test for its presence.
  EXPECT_FALSE(CalcJson("t-pad input=600 output=150 attenuation=20").contains("built"));
}

TEST(CalcCombination, TextGivesEachKindWithItsParts) {
  // 3.9k and 4.7k are both 400 ohm from 4.3k, and the lower one is given as the single part. The
  // parallel pair is 4.7k * 47k / 51.7k = 4.273k.
  const ProgramOutput out = Calc("resistor-combination target=4k3 series=E12");
  EXPECT_EQ(out.status, 0);
  EXPECT_EQ(out.text,
            "single: 3.9k = 3.900 kohm -9.30%\n"
            "series: 3.3k + 1k = 4.300 kohm +0.00%\n"
            "parallel: 4.7k || 47k = 4.273 kohm -0.63%\n"
            "three: 10 + 390 + 3.9k = 4.300 kohm +0.00%\n");
  // A bare 12 names the same series as E12, and 4k3 is the same number as 4300.
  EXPECT_EQ(Calc("resistor-combination target=4300 series=12").text, out.text);
}

// It has no screen, so no entry among the menus' calculators, but the list
// names it and --help describes it with its example's real answer.
TEST(CalcCombination, IsListedAndDescribed) {
  // The match is on the end of the text, so this entry has to stay last in the list.
  EXPECT_TRUE(Calc("--list").text.ends_with(
      "resistor-combination  a resistance from one, two or three standard parts (no screen):"
      " voltarix calc resistor-combination --help\n"));
  const ProgramOutput help = Calc("resistor-combination --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(Calc("--list resistor-combination").text, help.text);
  EXPECT_TRUE(help.text.starts_with("Usage: voltarix calc resistor-combination target=OHMS"))
      << help.text;
  EXPECT_TRUE(help.text.ends_with("  three: 10 + 390 + 3.9k = 4.300 kohm +0.00%\n")) << help.text;
}

TEST(CalcCombination, JsonGivesEachKindsArrangementPartsValueAndError) {
  // The k stands for the decimal point, so 2k35 is 2350. One value may be used twice in a
  // combination: two 4.7k parts in parallel give the target exactly.
  const nlohmann::json answer = CalcJson("resistor-combination target=2k35 series=E6");
  EXPECT_EQ(answer["calculator"], "resistor-combination");
  EXPECT_EQ(answer["inputs"], nlohmann::json::parse(R"({"target": 2350.0, "series": "E6"})"));
  EXPECT_EQ(answer["combinations"]["parallel"],
            nlohmann::json::parse(
                R"({"arrangement": "parallel", "parts": [4700.0, 4700.0], "value": 2350.0,
                    "error": 0.0})"));
  // "results" holds the bare values and "combinations" the full records, and the two must agree
  // for every kind.
  for (const char* kind : {"single", "series", "parallel", "three"}) {
    EXPECT_EQ(answer["results"][kind], answer["combinations"][kind]["value"]) << kind;
  }
}

using ErrorCase = CalcErrorCase;

class CalcPartsErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CalcPartsErrorTest, IsOneLineOnStandardErrorAndStatusTwo) { ExpectCalcError(GetParam()); }

// The tap lies below the supply, so the design itself stands and a refusal comes from the options
// put after it. The trailing space keeps them apart from load=0.1.
const std::string kDivider = "voltage-divider supply=12 tap=5 load=0.1 ";

// Two forms of message are covered. A mistake in the options starts with "calc:" and ends with the
// kTry hint; a refusal that belongs to one calculator names it after "calc" and has no hint. A new
// case needs the right form, because the whole line is compared. The tolerance cases sit on either
// side of the range: 100 is already refused, and so is -1, whereas 0 is accepted above.
INSTANTIATE_TEST_SUITE_P(
    Errors, CalcPartsErrorTest,
    ::testing::Values(
        ErrorCase{"UnknownSeries", kDivider + "--series E7",
                  "calc: --series takes E6, E12, E24, E48, E96 or E192, not 'E7'" + kTry},
        ErrorCase{"ToleranceOfAHundred", kDivider + "--series E12 --tolerance 100",
                  "calc: --tolerance takes a percentage from 0 to below 100" + kTry},
        ErrorCase{"NegativeCapacitorTolerance", kDivider + "--series E12 --c-tolerance=-1",
                  "calc: --c-tolerance takes a percentage from 0 to below 100" + kTry},
        ErrorCase{"ToleranceWithoutSeries", kDivider + "--tolerance 5",
                  "calc: --tolerance and --c-tolerance go with --series" + kTry},
        ErrorCase{"NothingDesigned", "ohms volts=12 amps=2 --series E12",
                  "calc ohms: --series: this calculator designs no parts"},
        ErrorCase{"PartsGiven", "555-astable ra=1k rb=1k c=1n --series E12",
                  "calc 555-astable: --series: these parameters ask for no design, the parts "
                  "are given"},
        ErrorCase{"CombinationOfNothing", "resistor-combination target=0 series=E12",
                  "calc resistor-combination: target must be from 1m to 1e12 ohm"},
        ErrorCase{"CombinationBeyondParts", "resistor-combination target=1e300 series=E12",
                  "calc resistor-combination: target must be from 1m to 1e12 ohm"},
        ErrorCase{"CombinationSeriesUnknown", "resistor-combination target=1k series=13",
                  "calc resistor-combination: series must be E6, E12, E24, E48, E96 or E192"},
        ErrorCase{"CombinationIncomplete", "resistor-combination target=1k",
                  "calc resistor-combination: target and series are needed"},
        ErrorCase{"CombinationWithSeriesOption",
                  "resistor-combination target=1k series=E12 --series E12",
                  "calc: resistor-combination takes its series as series=" + kTry}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vlx::testing
