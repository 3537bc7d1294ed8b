/*
 * Checks PrintableText one table row at a time: control bytes and bytes that are not valid UTF-8
 * must come out as visible escapes, while whole UTF-8 letters pass unchanged. Each row runs as a
 * test of its own, named by its name field.
 */
#include "toolkit/printable_text.h"

#include <gtest/gtest.h>
#include <ostream>

namespace vlx {
namespace {

struct PrintableCase {
  const char* name;
  std::string input;
  std::string expected;
  friend void PrintTo(const PrintableCase& c, std::ostream* os) { *os << c.name; }
};

class PrintableTextTest : public testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableTextTest, EscapesEveryControlAndKeepsLetters) {
  EXPECT_EQ(PrintableText(GetParam().input), GetParam().expected);
}

// C2 9B is well-formed UTF-8 but encodes a control, so both its bytes are expected in octal. The
// literal is split before 2J because a hex escape would take the 2 as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableTextTest,
    testing::Values(
        PrintableCase{"Plain", "<Enter>", "<Enter>"},
        PrintableCase{"TitleSequence", "<\033]2;TITLE\a\033[2J>", "<\\033]2;TITLE\\007\\033[2J>"},
        PrintableCase{"NewlineTabBackslash", "a\nb\tc\\d", "a\\nb\\tc\\\\d"},
        PrintableCase{"Delete", "x\x7Fy", "x\\177y"},
        PrintableCase{"Utf8Letters", "\xC2\xB5 \xE2\x95\x90 \xF0\x9F\x94\x8C", "\xC2\xB5 \xE2\x95\x90 \xF0\x9F\x94\x8C"},
        PrintableCase{"C1AsUtf8", "\xC2\x9B" "2J", "\\302\\2332J"},
        PrintableCase{"StrayC1Byte", "\x9B" "2J", "\\2332J"},
        PrintableCase{"TruncatedSequence", "\xE2\x95", "\\342\\225"},
        PrintableCase{"Overlong", "\xC0\xAF", "\\300\\257"},
        PrintableCase{"Surrogate", "\xED\xA0\x80", "\\355\\240\\200"}),
    [](const testing::TestParamInfo<PrintableCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vlx
