/*
 * Checks how a typed value such as 4k7 or 100nF is read against the unit its parameter expects.
 * ParseValue returns either a Quantity or a ValueError, and one parameterised test handles both:
 * the Taken suite compares the value in SI units, the Refused suite the exact wording of the
 * refusal. A second test reads the quantity back at a chosen power of ten and demands the exact
 * number a person would type.
 */
#include "commands/value_syntax.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vlx {
namespace {

struct ValueCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique within its suite.
  std::string name;
  std::string text;
  std::string unit;       // the parameter's
  // Stands before the rule in the positional initialisers, so refused cases must fill it with a 0
  // that is never compared.
  double si = 0;          // the value in SI units, when taken
  std::string rule = "";  // the refusal, when refused
  // GoogleTest finds this by argument-dependent lookup and prints the typed text for a case
  // instead of its raw bytes.
  friend void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.text; }
};

class ValueSyntaxTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueSyntaxTest, ReadsTheValueOrSaysWhyNot) {
  const ValueCase& c = GetParam();
  const auto parsed = ParseValue(c.text, c.unit);
  // An empty rule marks a case that should be taken, so a refused case must always give its
  // wording.
  if (!c.rule.empty()) {
    // The streamed std::get runs only when the assertion fails, when the variant holds the other
    // alternative; run on a passing case it would throw.
    ASSERT_TRUE(std::holds_alternative<ValueError>(parsed)) << std::get<Quantity>(parsed).In();
    EXPECT_EQ(std::get<ValueError>(parsed).rule, c.rule);
    return;
  }
  ASSERT_TRUE(std::holds_alternative<Quantity>(parsed)) << std::get<ValueError>(parsed).rule;
  // Allows a few units in the last place, since applying a prefix can miss the literal by a
  // rounding step. QuantityScaleTest is the strict one.
  EXPECT_DOUBLE_EQ(std::get<Quantity>(parsed).In(), c.si);
}

// The unit may be left out, and its letters match in either case, but the prefix keeps its case:
// 10mv is 0.01 V and 10MV is 10,000,000 V. Mega may also be written meg or MEG. A prefix can stand
// in for the decimal point, so 4k7 is 4.7 x 1000 = 4700, and for ohms R does the same without
// scaling: 0R47 and R47 are both 0.47. A zero with a huge negative exponent is still zero,
// although 1e-400 is refused as out of range.
INSTANTIATE_TEST_SUITE_P(
    Taken, ValueSyntaxTest,
    ::testing::Values(
        ValueCase{"Plain", "12", "V", 12}, ValueCase{"Negative", "-40", "", -40},
        ValueCase{"Signed", "+3", "", 3}, ValueCase{"NoLeadingZero", ".5", "", 0.5},
        ValueCase{"TrailingPoint", "5.", "", 5}, ValueCase{"Exponent", "1e-6", "F", 1e-6},
        ValueCase{"CapitalExponent", "1E3", "Hz", 1000},
        ValueCase{"Nano", "100n", "F", 1e-7}, ValueCase{"Micro", "2.2u", "F", 2.2e-6},
        ValueCase{"MicroSign", "2.2\u00B5", "F", 2.2e-6},
        ValueCase{"GreekMu", "2.2\u03BCF", "F", 2.2e-6}, ValueCase{"Pico", "47p", "F", 47e-12},
        ValueCase{"Milli", "10mA", "A", 0.01}, ValueCase{"Kilo", "10k", "ohm", 10000},
        ValueCase{"Giga", "1G", "Hz", 1e9}, ValueCase{"ResistorKilo", "4k7", "ohm", 4700},
        ValueCase{"ResistorCapitalKilo", "4K7", "ohm", 4700},
        ValueCase{"ResistorMega", "2M2", "ohm", 2.2e6},
        ValueCase{"ResistorPoint", "0R47", "ohm", 0.47},
        ValueCase{"ResistorOhms", "47R", "ohm", 47}, ValueCase{"ResistorMicro", "2u2", "F", 2.2e-6},
        ValueCase{"Volts", "12V", "V", 12}, ValueCase{"Ohms", "4k7ohm", "ohm", 4700},
        ValueCase{"Omega", "4k7\u03A9", "ohm", 4700}, ValueCase{"OhmSign", "100\u2126", "ohm", 100},
        ValueCase{"Farads", "100nF", "F", 1e-7}, ValueCase{"Henries", "100uH", "H", 1e-4},
        ValueCase{"Hertz", "1kHz", "Hz", 1000}, ValueCase{"Watts", "5W", "W", 5},
        ValueCase{"Percent", "60%", "%", 60}, ValueCase{"Decibels", "20dB", "dB", 20},
        ValueCase{"Seconds", "5ms", "s", 0.005}, ValueCase{"OwnUnit", "0.5in", "in", 0.5},
        ValueCase{"Degrees", "-40\u00B0F", "\u00B0F", -40},
        ValueCase{"ZeroWithAnExponent", "0e-400", "V", 0},
        // As people write them: the unit's letters in either case, the
        // prefix's case kept; mega as circuit simulators write it.
        ValueCase{"LowerCaseFarads", "10uf", "F", 10e-6},
        ValueCase{"LowerCaseNanofarads", "100nf", "F", 100e-9},
        ValueCase{"Picofarads", "4.7pF", "F", 4.7e-12},
        ValueCase{"LowerCaseMillivolts", "10mv", "V", 0.01},
        ValueCase{"UpperCaseMegavolts", "10MV", "V", 10e6},
        ValueCase{"LowerCaseMilliamps", "20ma", "A", 0.02},
        ValueCase{"LowerCaseMillihenries", "10mh", "H", 0.01},
        ValueCase{"UpperCaseKilohertz", "1KHZ", "Hz", 1000},
        ValueCase{"UpperCaseOhms", "4K7OHM", "ohm", 4700},
        ValueCase{"LowerCaseDecibels", "20db", "dB", 20},
        ValueCase{"UpperCaseSeconds", "5mS", "s", 0.005},
        ValueCase{"MegLower", "1meg", "ohm", 1e6}, ValueCase{"MegUpper", "1MEG", "ohm", 1e6},
        ValueCase{"MegWithUnit", "2.2MEGohm", "ohm", 2.2e6},
        ValueCase{"MegAsThePoint", "4meg7", "ohm", 4.7e6},
        ValueCase{"ResistorPointFirst", "R47", "ohm", 0.47},
        ValueCase{"ResistorPointFirstWithUnit", "R1ohm", "ohm", 0.1}),
    [](const auto& info) { return info.param.name; });

// The wording depends on how far reading gets: R5 on a voltage starts with no number, while 0R5
// has a number followed by an unknown unit. A known unit that doesn't fit is named in its standard
// case, so 12a reports A. An exponent with a prefix is refused even when the exponent is 0, and
// for 1e-320p that refusal comes instead of the range one. A blank before the unit is refused too.
INSTANTIATE_TEST_SUITE_P(
    Refused, ValueSyntaxTest,
    ::testing::Values(
        ValueCase{"Empty", "", "V", 0, "no value"},
        ValueCase{"Comma", "1,000", "ohm", 0,
                  "a comma is not part of a number (write 1000, or 1.5)"},
        ValueCase{"DecimalComma", "1,5", "V", 0,
                  "a comma is not part of a number (write 1000, or 1.5)"},
        ValueCase{"Word", "abc", "V", 0, "not a number"},
        ValueCase{"LoneSign", "-", "V", 0, "not a number"},
        ValueCase{"LonePoint", ".", "V", 0, "not a number"},
        ValueCase{"Infinity", "inf", "V", 0, "not a number"},
        ValueCase{"WrongUnit", "12A", "V", 0, "the unit A is not V"},
        ValueCase{"FaradsForHenries", "100nF", "H", 0, "the unit F is not H"},
        ValueCase{"UnitOnAPureNumber", "10V", "", 0, "the unit V does not belong here"},
        ValueCase{"UnknownUnit", "10 V", "V", 0, "not a number with a known unit"},
        ValueCase{"TwoPrefixes", "4k7k", "ohm", 0, "not a number with a known unit"},
        ValueCase{"Hexadecimal", "0x10", "", 0, "not a number with a known unit"},
        ValueCase{"EmptyExponent", "1e", "", 0, "not a number (an exponent needs digits)"},
        ValueCase{"TooLarge", "1e400", "", 0, "out of range"},
        ValueCase{"LongExponent", "1e99999", "", 0, "out of range"},
        ValueCase{"TooSmall", "1e-400", "", 0, "out of range"},
        ValueCase{"TooSmallByPrefix", "1e-320p", "F", 0,
                  "an exponent and a prefix are two scales (write 1e3 or 1k, not 1e3k)"},
        ValueCase{"ResistorPointOnAVoltage", "0R5", "V", 0, "not a number with a known unit"},
        ValueCase{"ResistorPointFirstOnAVoltage", "R5", "V", 0, "not a number"},
        ValueCase{"LoneResistorPoint", "R", "ohm", 0, "not a number"},
        ValueCase{"ExponentAndPrefix", "1e3k", "ohm", 0,
                  "an exponent and a prefix are two scales (write 1e3 or 1k, not 1e3k)"},
        ValueCase{"ZeroExponentAndPrefix", "1.5e0k", "ohm", 0,
                  "an exponent and a prefix are two scales (write 1e3 or 1k, not 1e3k)"},
        ValueCase{"LowerCaseWrongUnit", "12a", "V", 0, "the unit A is not V"},
        ValueCase{"LowerCaseUnitOnAPureNumber", "10v", "", 0, "the unit V does not belong here"},
        ValueCase{"FaradsInAnyCaseForHenries", "100nf", "H", 0, "the unit F is not H"},
        ValueCase{"MilliIsNotMega", "1mEG", "ohm", 0, "not a number with a known unit"}),
    [](const auto& info) { return info.param.name; });

// Read in the unit of a screen's prompt, a value is what a person would
// type there, not a product that misses it by a bit.
struct ScaleCase {
  std::string name;
  std::string text;
  std::string unit;
  // A power of ten: -6 reads the quantity in millionths of its unit, 3 in thousands.
  int scale;
  double typed;
};

class QuantityScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(QuantityScaleTest, IsExactlyTheNumberTypedInThatUnit) {
  const auto parsed = ParseValue(GetParam().text, GetParam().unit);
  ASSERT_TRUE(std::holds_alternative<Quantity>(parsed));
  // Compared with EXPECT_EQ, so not even the last bit may differ. For 100n at scale -6 the
  // exponents combine to -9 + 6 = -3, and 100 x 10^-3 must be exactly the double 0.1.
  EXPECT_EQ(std::get<Quantity>(parsed).In(GetParam().scale), GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(Scales, QuantityScaleTest,
                         ::testing::Values(ScaleCase{"MicroInMicro", "0.1u", "F", -6, 0.1},
                                           ScaleCase{"NanoInMicro", "100n", "F", -6, 0.1},
                                           ScaleCase{"ResistorInKilo", "4k7", "ohm", 3, 4.7},
                                           ScaleCase{"MilliInMilli", "20m", "A", -3, 20},
                                           ScaleCase{"MicroDigits", "6.8966u", "H", -6, 6.8966},
                                           ScaleCase{"PlainInMilli", "0.3", "A", -3, 300}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vlx
