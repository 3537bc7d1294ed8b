/*
 * Feeds short texts to ParseNumber and checks the double that comes back: the number at the front
 * is read and whatever follows it is ignored. Text with no number at the front and numbers out of
 * range both read as 0, so the result alone does not tell them from a typed zero.
 */
#include "case_names.h"
#include "numbers/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace vlx {
namespace {

struct ParseCase {
  std::string text;
  double expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheNumberTheTextBeginsWith) {
  double value = ParseNumber(GetParam().text);
  EXPECT_DOUBLE_EQ(value, GetParam().expected);
  // EXPECT_DOUBLE_EQ treats -0.0 and 0.0 as equal, so the sign bit is looked at separately: "-0"
  // and "-" must give a positive zero.
  EXPECT_FALSE(std::signbit(value) && value == 0) << "negative zero";
}

// D works as an exponent letter like E. Leading blanks, tabs and line feeds are skipped but a
// carriage return is not, so that case reads as 0. Reading stops at the first character that
// cannot continue the number: "1,000" gives 1.
INSTANTIATE_TEST_SUITE_P(
    Decimal, ParseNumberTest,
    testing::Values(ParseCase{"", 0}, ParseCase{"abc", 0}, ParseCase{"-", 0}, ParseCase{"+", 0},
                    ParseCase{".", 0}, ParseCase{"-.", 0}, ParseCase{"  12.5", 12.5},
                    ParseCase{"1,000", 1}, ParseCase{"1 000", 1}, ParseCase{"2k", 2},
                    ParseCase{"1e3", 1000}, ParseCase{"1D3", 1000}, ParseCase{"1d3", 1000},
                    ParseCase{"1E3", 1000}, ParseCase{"2.5e-2", 0.025}, ParseCase{"2.5D+2", 250},
                    ParseCase{".5", 0.5}, ParseCase{"5.", 5}, ParseCase{"-40", -40},
                    ParseCase{"+7", 7}, ParseCase{"-.25", -0.25}, ParseCase{"12a5", 12},
                    ParseCase{" 7", 7}, ParseCase{"\t\n3", 3}, ParseCase{"- 5", 0},
                    ParseCase{"--5", 0}, ParseCase{"1.2.3", 1.2}, ParseCase{"007", 7},
                    ParseCase{"-0", 0}, ParseCase{"0.000", 0}, ParseCase{"\r5", 0}),
    [](const auto& info) { return case_names::KeysName(info.param.text); });

// An exponent letter without digits is not part of the number.
INSTANTIATE_TEST_SUITE_P(
    IncompleteExponent, ParseNumberTest,
    testing::Values(ParseCase{"1e", 1}, ParseCase{"1e+", 1}, ParseCase{"3D-x", 3},
                    ParseCase{"4E 2", 4}, ParseCase{"e3", 0}, ParseCase{"1e3.5", 1000}),
    [](const auto& info) { return case_names::KeysName(info.param.text); });

// After "&", H means base 16, B base 2, and O, Q or no letter base 8: &17 is 1 * 8 + 7 = 15, and
// &18 stops before the 8 and gives 1. A sign or blank after the prefix leaves no digits, hence 0.
INSTANTIATE_TEST_SUITE_P(
    OtherBases, ParseNumberTest,
    testing::Values(ParseCase{"&H1F", 31}, ParseCase{"&h1f", 31}, ParseCase{"&HFFFF", 65535},
                    ParseCase{"&o17", 15}, ParseCase{"&Q17", 15}, ParseCase{"&17", 15},
                    ParseCase{"&B101", 5}, ParseCase{"&b1012", 5}, ParseCase{"&18", 1},
                    ParseCase{" &H10", 16}, ParseCase{"&", 0}, ParseCase{"&H", 0},
                    ParseCase{"&HG", 0}, ParseCase{"&X12", 0}, ParseCase{"&9", 0},
                    ParseCase{"&H-1", 0}, ParseCase{"&H 1", 0},
                    ParseCase{"&HFFFFFFFFFFFFFFFF", 18446744073709551615.0}),
    [](const auto& info) { return case_names::KeysName(info.param.text); });

// Values no double (or, for other bases, no 64-bit whole number) can hold
// read as 0, like any text that is not a number; never as infinity.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, ParseNumberTest,
    testing::Values(ParseCase{"1e999", 0}, ParseCase{"-1e999", 0}, ParseCase{"1D400", 0},
                    ParseCase{"1e99999999999999999999", 0},
                    ParseCase{"1" + std::string(400, '0'), 0},
                    ParseCase{"1e-999", 0}, ParseCase{"&H10000000000000000", 0},
                    ParseCase{"1.7976931348623157e308", 1.7976931348623157e308}),
    [](const auto& info) { return case_names::KeysName(info.param.text); });

TEST(ParseNumberRange, NeverGivesAnythingButAFiniteNumber) {
  for (std::string_view text : {"1e308", "9e308", "1e-320", "inf", "nan", "INF", "-infinity",
                                "0x1p3", "&HFFFFFFFFFFFFFFFFFFFF"}) {
    EXPECT_TRUE(std::isfinite(ParseNumber(text))) << text;
  }
  // Read the way the C library's strtod does, these would be infinity, NaN and 8 (1 times 2 to the
  // power 3). Here the words are not numbers, and 0x1p3 yields its leading 0.
  EXPECT_EQ(ParseNumber("inf"), 0);
  EXPECT_EQ(ParseNumber("nan"), 0);
  EXPECT_EQ(ParseNumber("0x1p3"), 0);
}

}  // namespace
}  // namespace vlx
