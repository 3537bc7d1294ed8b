/*
 * Checks how numbers become text, in the plain form with its sign column and trailing blank, and
 * through masks whose # field is filled between literal parts. The cases are tables of value and
 * expected text, fed to a few parameterised tests; each mask case runs twice, once for the full
 * line and once for the shown text without its blanks. ReadUsingMask is tested by itself and also
 * serves to cut expected lines into parts. The two forms meet on overflow, where a mask gives %
 * followed by the plain form of the unrounded value.
 */
#include "numbers/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "case_names.h"
#include "numbers/using_mask.h"

namespace vlx {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct PlainCase {
  double value;
  std::string expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PlainCase. Without it a failing case would be printed as raw bytes instead of value and text.
void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.value << " -> \"" << c.expected << '"'; }

// The name testing must reach GoogleTest's global namespace here. Including a header that opens
// vlx::testing, as lit_pixels.h does, would hide it inside vlx and break these declarations.
class FormatPlainTest : public testing::TestWithParam<PlainCase> {};

// The first column is a blank or a minus sign and the last is a blank, so 20 gives " 20 " and -100
// gives "-100 ". A zero before the point is dropped, as in " .5 ".
TEST_P(FormatPlainTest, WritesSignColumnDigitsAndTrailingBlank) {
  EXPECT_EQ(FormatPlain(GetParam().value), GetParam().expected);
}

// Digits are limited to 16 significant ones: 0.1 + 0.2 is slightly above 0.3 and still prints .3,
// while 12345678901234567 keeps 16 digits and fills its last place with 0. Both ends of the
// positional range are covered, 17 integer digits and 16 zeros after the point. Negative zero
// prints without a sign. Test names must be unique within an instantiation, so 0 and -0.0 need
// different names from NumberName.
INSTANTIATE_TEST_SUITE_P(
    Positional, FormatPlainTest,
    testing::Values(PlainCase{20, " 20 "}, PlainCase{-3.25, "-3.25 "}, PlainCase{0, " 0 "},
                    PlainCase{-0.0, " 0 "}, PlainCase{0.5, " .5 "}, PlainCase{-0.5, "-.5 "},
                    PlainCase{1.5, " 1.5 "}, PlainCase{123456.7, " 123456.7 "},
                    PlainCase{99.996, " 99.996 "}, PlainCase{-100, "-100 "},
                    PlainCase{2.675, " 2.675 "}, PlainCase{0.1, " .1 "},
                    PlainCase{0.1 + 0.2, " .3 "}, PlainCase{1.0 / 3, " .3333333333333333 "},
                    PlainCase{2.0 / 3, " .6666666666666666 "},
                    PlainCase{std::nextafter(1.0, 0.0), " .9999999999999999 "},
                    PlainCase{1e16, " 10000000000000000 "},
                    PlainCase{12345678901234567.0, " 12345678901234570 "},
                    PlainCase{-9.999999999999998e16, "-99999999999999980 "},
                    PlainCase{1e-17, " .00000000000000001 "},
                    PlainCase{-2.5e-17, "-.000000000000000025 "}),
    [](const auto& info) { return "Value" + case_names::NumberName(info.param.value); });

// Beyond 17 integer digits or 16 zeros after the point.
INSTANTIATE_TEST_SUITE_P(
    ExponentForm, FormatPlainTest,
    testing::Values(PlainCase{1e17, " 1E+17 "}, PlainCase{1.5e18, " 1.5E+18 "},
                    PlainCase{-2.5e20, "-2.5E+20 "}, PlainCase{1e-18, " 1E-18 "},
                    PlainCase{1.25e-300, " 1.25E-300 "}, PlainCase{1e100, " 1E+100 "},
                    PlainCase{std::numeric_limits<double>::max(), " 1.797693134862316E+308 "},
                    PlainCase{std::numeric_limits<double>::denorm_min(),
                              " 4.940656458412465E-324 "}),
    [](const auto& info) { return "Value" + case_names::NumberName(info.param.value); });

// The word stands alone, without sign column or trailing blank, and negative infinity gets no
// minus sign.
INSTANTIATE_TEST_SUITE_P(NoValue, FormatPlainTest,
                         testing::Values(PlainCase{kInf, "undefined"}, PlainCase{-kInf, "undefined"},
                                         PlainCase{kNaN, "undefined"}),
    [](const auto& info) { return "Value" + case_names::NumberName(info.param.value); });

struct MaskCase {
  std::string mask;
  double value;
  std::string expected;
};

void PrintTo(const MaskCase& c, std::ostream* os) {
  *os << '"' << c.mask << "\" with " << c.value << " -> \"" << c.expected << '"';
}

// "Field4p2_Minus40": the mask's field and the value.
std::string MaskCaseName(const testing::TestParamInfo<MaskCase>& info) {
  // Both parts are needed for a unique name, since one field appears with several values, such as
  // "###" with 0.4, 0.5 and -2.5.
  return case_names::FieldName(info.param.mask) + "_" + case_names::NumberName(info.param.value);
}

// Two TEST_P bodies use this fixture, so a case added to an instantiation below has to satisfy
// both of them.
class FormatWithMaskTest : public testing::TestWithParam<MaskCase> {};

std::string WithoutBlanksAround(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text of blanks alone, or empty text, has no first character to start from; substr at npos
  // would throw std::out_of_range.
  if (first == std::string_view::npos) return "";
  // The length runs from the first to the last non-blank inclusive: "%-100 " has them at 0 and 4,
  // which gives 5 characters, "%-100".
  return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

TEST_P(FormatWithMaskTest, FillsTheField) {
  EXPECT_EQ(FormatWithMask(GetParam().mask, GetParam().value), GetParam().expected);
}

// The shown text is what the mask prints between its literal parts, less
// the padding (and the plain form's blanks).
TEST_P(FormatWithMaskTest, ShownTextIsTheFieldWithoutItsBlanks) {
  const MaskCase& c = GetParam();
  const UsingMask parts = ReadUsingMask(c.mask);
  // This has to stop the test before the subtraction below: if prefix and suffix did not enclose
  // the expected text, the unsigned length could wrap round or the wrong part would be compared.
  ASSERT_TRUE(c.expected.starts_with(parts.prefix) && c.expected.ends_with(parts.suffix));
  // For "#####,.## Max" with 123456.7 the prefix is empty and the suffix has 4 characters, so
  // "%123456.7 " is left and its trailing blank is then removed. The view points into c.expected,
  // which the test parameter keeps alive.
  const std::string_view between = std::string_view(c.expected).substr(
      parts.prefix.size(), c.expected.size() - parts.prefix.size() - parts.suffix.size());
  EXPECT_EQ(ShownText(c.mask, c.value), WithoutBlanksAround(between));
}

// Expected texts are written as prefix, field and suffix side by side.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatWithMaskTest,
    testing::Values(
        MaskCase{"Temperature= ####.##", -40, "Temperature= " " -40.00"},
        MaskCase{"##.##", 0.5, " 0.50"},
        MaskCase{"Required Horsepower= .######", 0.5, "Required Horsepower= " ".500000"},
        MaskCase{"Required Horsepower= .######", 1.5, "Required Horsepower= " "%1.5 "},
        MaskCase{"#####,.##", 12345.678, "12,345.68"},
        MaskCase{"#####,.##", 123456.7, "%123456.7 "},
        MaskCase{"########,", 1234567, "1,234,567"},
        MaskCase{"Resonant Frequency= #########,.", 1234567.4,
                 "Resonant Frequency= " "  1,234,567"},
        MaskCase{"###.#", -100, "%-100 "},
        MaskCase{"##.##", 99.996, "%99.996 "},
        MaskCase{"####.##", 2.675, "   2.68"}),
    MaskCaseName);

// Rounding works on the 16-digit decimal text, half away from zero.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatWithMaskTest,
    testing::Values(
        MaskCase{"####.##", -2.675, "  -2.68"}, MaskCase{"##.##", 0.125, " 0.13"},
        MaskCase{"##.##", -0.125, "-0.13"}, MaskCase{"##.##", 1.005, " 1.01"},
        MaskCase{"###.###", 2.0005, "  2.001"}, MaskCase{"##.##", 0.124, " 0.12"},
        MaskCase{"###", 0.4, "  0"}, MaskCase{"###", 0.5, "  1"}, MaskCase{"###", -2.5, " -3"},
        MaskCase{"###", 999.4, "999"}, MaskCase{"###", 999.5, "%999.5 "},
        MaskCase{"###", -99.5, "%-99.5 "}, MaskCase{"###.#", 99.95, "100.0"},
        MaskCase{".######", 0.0000004, ".000000"}, MaskCase{".######", 0.0000005, ".000001"},
        MaskCase{".######", 0.9999996, "%.9999996 "},
        MaskCase{"#####.##", 0.1 + 0.2, "    0.30"},
        MaskCase{"########.##", 99999999.999, "%99999999.999 "}),
    MaskCaseName);

// One integer position still shows the "0" before the point.
INSTANTIATE_TEST_SUITE_P(
    OneIntegerPosition, FormatWithMaskTest,
    testing::Values(MaskCase{"#.##", 0.05, "0.05"}, MaskCase{"#.##", 0, "0.00"},
                    MaskCase{"#.#", 0.96, "1.0"}, MaskCase{"#.#", 9.96875, "%9.96875 "},
                    MaskCase{"#.##", -0.05, "%-.05 "}, MaskCase{"#", 0.4, "0"},
                    MaskCase{"#", 7, "7"}, MaskCase{"x #", 10, "x " "%10 "}),
    MaskCaseName);

// Zero, negative zero, and values whose digits all round away.
INSTANTIATE_TEST_SUITE_P(
    Zero, FormatWithMaskTest,
    testing::Values(
        MaskCase{"###", 0, "  0"}, MaskCase{"##.##", 0, " 0.00"}, MaskCase{".######", 0, ".000000"},
        MaskCase{"#####,.##", 0, "     0.00"}, MaskCase{"########,", 0, "        0"},
        MaskCase{"Amps= #####.####", 0, "Amps= " "    0.0000"},
        MaskCase{"##.##", -0.0, " 0.00"}, MaskCase{"###", -0.0, "  0"},
        MaskCase{".######", -0.0, ".000000"}, MaskCase{"##.##", 1e-20, " 0.00"},
        // The sign belongs to the value, not to its rounded digits.
        MaskCase{"###.#", -0.04, " -0.0"}, MaskCase{".######", -0.5, "%-.5 "}),
    MaskCaseName);

// Commas in the result take up places of the field. "########," has 9 places, so 1,234,567 just
// fits and the same number with a minus sign overflows. Width is judged after rounding: in the 8
// places of "####,.##", 999.999 becomes 1,000.00 and fits, but 9999.999 would become 10,000.00, so
// the unrounded value is shown after the %.
INSTANTIATE_TEST_SUITE_P(
    Grouping, FormatWithMaskTest,
    testing::Values(
        MaskCase{"########,", 999, "      999"}, MaskCase{"########,", 1000, "    1,000"},
        MaskCase{"########,", 123456, "  123,456"}, MaskCase{"########,", -1234567, "%-1234567 "},
        MaskCase{"##########,.##", -1234567.891, " -1,234,567.89"},
        MaskCase{"#########,", 12345678, "12,345,678"},
        MaskCase{"#########,", 123456789, "%123456789 "},
        MaskCase{"####,.##", 999.999, "1,000.00"}, MaskCase{"####,.##", 9999.999, "%9999.999 "}),
    MaskCaseName);

// Huge and tiny values: overflow shows the exponent form.
INSTANTIATE_TEST_SUITE_P(
    Extremes, FormatWithMaskTest,
    testing::Values(
        MaskCase{"#####.##", 1e20, "%1E+20 "}, MaskCase{"#####.##", -1.5e18, "%-1.5E+18 "},
        MaskCase{"#########,.", 1e18, "%1E+18 "}, MaskCase{"##########,.##", 1e300, "%1E+300 "},
        MaskCase{"#######.##", 1e7, "%10000000 "},
        MaskCase{"#####.####", std::numeric_limits<double>::max(), "%1.797693134862316E+308 "},
        MaskCase{".######", 1e-300, ".000000"}),
    MaskCaseName);

// The word replaces the field without padding and without a % sign, even when it is wider than the
// field, as with "##.##". Prefix and suffix stay in place.
INSTANTIATE_TEST_SUITE_P(
    NoValue, FormatWithMaskTest,
    testing::Values(MaskCase{"Amps= #####.####", kInf, "Amps= " "undefined"},
                    MaskCase{"#####,.## Max", kNaN, "undefined" " Max"},
                    MaskCase{"##.##", -kInf, "undefined"}),
    MaskCaseName);

// Finding the field: a "." before "#" opens it, any other "." or text does not.
INSTANTIATE_TEST_SUITE_P(
    FieldBounds, FormatWithMaskTest,
    testing::Values(MaskCase{"Amps. ###", 7, "Amps. " "  7"},
                    MaskCase{"#####,.# VOLTS", 1234.56, " 1,234.6" " VOLTS"},
                    MaskCase{"##########,.## OHMS", 1234567.891, "  1,234,567.89" " OHMS"},
                    MaskCase{"#####,.## Max", 123456.7, "%123456.7 " " Max"},
                    MaskCase{"x.#", 0.25, "x" ".3"}, MaskCase{"x .#", 1.25, "x " "%1.25 "},
                    MaskCase{"no field", 5, "no field" " 5 "}),
    MaskCaseName);

// The runs of blanks in these masks are literal prefix and must come through unchanged, and so
// must the 0 in "0 to ####". Overflow depends on the grouped text: 1234.5 in "###,.######" would
// be 1,234.500000, 12 characters for 11 places. A small value does not overflow but loses its
// digits, so 0.0000471 with four decimals shows 0.0000.
INSTANTIATE_TEST_SUITE_P(
    MasksInUse, FormatWithMaskTest,
    testing::Values(
        MaskCase{"R total= ########.####", 3.3333333333, "R total= " "       3.3333"},
        MaskCase{"Original meter range =   0 to ####", 50, "Original meter range =   0 to " "  50"},
        MaskCase{"Shunt resistor =    ########.#####", 0.0025, "Shunt resistor =    " "       0.00250"},
        MaskCase{"C=      ######.####", 0.0000471, "C=      " "     0.0000"},
        MaskCase{"RA=    #######.####", 14430.5, "RA=    " "  14430.5000"},
        MaskCase{"OUTPUT=      ######", 1000000, "OUTPUT=      " "%1000000 "},
        MaskCase{"DUTY CYCLE=     ###", 66.6667, "DUTY CYCLE=     " " 67"},
        MaskCase{"Minimum power rating for zener diode is ####.####", 0.45,
                 "Minimum power rating for zener diode is " "   0.4500"},
        MaskCase{"db Gain or Loss= ###.#", -6.0206, "db Gain or Loss= " " -6.0"},
        MaskCase{"        or          ###,.######", 0.000123, "        or          " "   0.000123"},
        MaskCase{"        or          ###,.######", 1234.5, "        or          " "%1234.5 "},
        MaskCase{"common and tap closest to #####,.#", 70.7, "common and tap closest to " "    70.7"},
        MaskCase{"ANSWER  RPM= ########,", 1800, "ANSWER  RPM= " "    1,800"},
        MaskCase{"Power Factor = ####,.##", 0.85, "Power Factor = " "    0.85"},
        MaskCase{"Three Phase Amps= #####,.###", 1000000, "Three Phase Amps= " "%1000000 "},
        MaskCase{"Required Horsepower= #####,.###", 2.5, "Required Horsepower= " "     2.500"},
        MaskCase{"Centigrade temperature= ####,.##", -273.15, "Centigrade temperature= " " -273.15"},
        MaskCase{"R=########.###", 470, "R=" "     470.000"}),
    MaskCaseName);

// Every field shape in use, as (field, width), each shown with the same two
// values; the expected text is right-aligned to the width unless it overflows.
struct ShapeCase {
  std::string field;
  // Counts every character of the field, including comma and point: "#####,.##" is 9.
  std::size_t width;
  // Written without the padding on the left, which RightAligned adds from the width.
  std::string withLarge;  // 1234.5678
  std::string withSmall;  // 0.05
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << '"' << c.field << '"'; }

std::string RightAligned(const std::string& text, std::size_t width) {
  // Overflow text can be longer than the field and is returned as it is; the early return also
  // keeps the unsigned width - size from wrapping round. "1235" in 6 places gets two blanks.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

class FieldShapeTest : public testing::TestWithParam<ShapeCase> {};

struct PartsCase {
  std::string mask;
  std::string prefix, field, suffix;
  // A comma before the point counts as a position, because it can hold a digit or separator:
  // "#####,.##" has 5 + 1 = 6. In "#.#," the comma comes after the point and adds nothing, so the
  // count stays 1.
  std::size_t integer_positions;
  std::size_t decimals;
  bool groups;
};

// The rows fix where a field starts and ends. The point in "Amps. ###" is followed by a blank and
// stays in the prefix, while the one in ".######" opens the field. A mask without # becomes all
// prefix, with an empty field of width 0.
TEST(UsingMask, PartsOfAMask) {
  const PartsCase cases[] = {
      {"Amps= #####.####", "Amps= ", "#####.####", "", 5, 4, false},
      {"#####,.## Max", "", "#####,.##", " Max", 6, 2, true},
      {"Required Horsepower= .######", "Required Horsepower= ", ".######", "", 0, 6, false},
      {"Resonant Frequency= #########,.", "Resonant Frequency= ", "#########,.", "", 10, 0, true},
      {"ANSWER  RPM= ########,", "ANSWER  RPM= ", "########,", "", 9, 0, true},
      {"#", "", "#", "", 1, 0, false},
      {"x #.## y", "x ", "#.##", " y", 1, 2, false},
      {"#.#,", "", "#.#,", "", 1, 1, true},  // a "," at the end groups, even after the point
      {"Amps. ###", "Amps. ", "###", "", 3, 0, false},
      {"no field", "no field", "", "", 0, 0, false},
  };
  for (const PartsCase& c : cases) {
    const UsingMask parts = ReadUsingMask(c.mask);
    EXPECT_EQ(parts.prefix, c.prefix) << c.mask;
    EXPECT_EQ(parts.field, c.field) << c.mask;
    EXPECT_EQ(parts.suffix, c.suffix) << c.mask;
    // The width equals the number of characters in the field, so a comma or point takes a place
    // like any #.
    EXPECT_EQ(parts.Width(), c.field.size()) << c.mask;
    EXPECT_EQ(parts.integer_positions, c.integer_positions) << c.mask;
    EXPECT_EQ(parts.decimals, c.decimals) << c.mask;
    EXPECT_EQ(parts.groups_thousands, c.groups) << c.mask;
  }
}

// The large value tries grouping, rounding and overflow; the small one tries the zero before the
// point and rounding up from a half, as 0.05 with one decimal gives 0.1.
TEST_P(FieldShapeTest, SizesDigitsGroupingAndDecimals) {
  const ShapeCase& shape = GetParam();
  EXPECT_EQ(FormatWithMask(shape.field, 1234.5678), RightAligned(shape.withLarge, shape.width));
  EXPECT_EQ(FormatWithMask(shape.field, 0.05), RightAligned(shape.withSmall, shape.width));
}

// The overflow text "%1234.5678 " is 11 characters long, so it sticks out of the narrower fields
// and exactly fills "###,.######". "####,.##" is the tightest fit for the large value, with
// 1,234.57 taking all 8 places. Fields that differ only in a closing point, such as "#########,"
// and "#########,.", must still get different names from FieldName.
INSTANTIATE_TEST_SUITE_P(
    InUse, FieldShapeTest,
    testing::Values(
        ShapeCase{"#", 1, "%1234.5678 ", "0"}, ShapeCase{"#.##", 4, "%1234.5678 ", "0.05"},
        ShapeCase{"###", 3, "%1234.5678 ", "0"}, ShapeCase{"####", 4, "1235", "0"},
        ShapeCase{"###.#", 5, "%1234.5678 ", "0.1"}, ShapeCase{"##.##", 5, "%1234.5678 ", "0.05"},
        ShapeCase{"######", 6, "1235", "0"}, ShapeCase{"####.##", 7, "1234.57", "0.05"},
        ShapeCase{"###.###", 7, "%1234.5678 ", "0.050"},
        ShapeCase{".######", 7, "%1234.5678 ", ".050000"},
        ShapeCase{"########", 8, "1235", "0"}, ShapeCase{"#####,.#", 8, "1,234.6", "0.1"},
        ShapeCase{"#####.##", 8, "1234.57", "0.05"}, ShapeCase{"####,.##", 8, "1,234.57", "0.05"},
        ShapeCase{"#########", 9, "1235", "0"}, ShapeCase{"########,", 9, "1,235", "0"},
        ShapeCase{"#####,.##", 9, "1,234.57", "0.05"},
        ShapeCase{"####.####", 9, "1234.5678", "0.0500"},
        ShapeCase{"#########,", 10, "1,235", "0"}, ShapeCase{"#######.##", 10, "1234.57", "0.05"},
        ShapeCase{"######.###", 10, "1234.568", "0.050"},
        ShapeCase{"#####,.###", 10, "1,234.568", "0.050"},
        ShapeCase{"#####.####", 10, "1234.5678", "0.0500"},
        ShapeCase{"#########,.", 11, "1,235", "0"}, ShapeCase{"########.##", 11, "1234.57", "0.05"},
        ShapeCase{"######,.###", 11, "1,234.568", "0.050"},
        ShapeCase{"######.####", 11, "1234.5678", "0.0500"},
        ShapeCase{"###,.######", 11, "%1234.5678 ", "0.050000"},
        ShapeCase{"#########.##", 12, "1234.57", "0.05"},
        ShapeCase{"########.###", 12, "1234.568", "0.050"},
        ShapeCase{"#######.####", 12, "1234.5678", "0.0500"},
        ShapeCase{"########.####", 13, "1234.5678", "0.0500"},
        ShapeCase{"##########,.##", 14, "1,234.57", "0.05"},
        ShapeCase{"#########.####", 14, "1234.5678", "0.0500"},
        ShapeCase{"########.#####", 14, "1234.56780", "0.05000"}),
    [](const auto& info) { return case_names::FieldName(info.param.field); });

}  // namespace
}  // namespace vlx
