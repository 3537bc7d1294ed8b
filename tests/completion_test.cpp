// What `voltarix __complete` offers for a command line: options and their
// values, the shell commands, names, parameters and their named choices,
// and nothing (a file name) where a file goes.
#include "app/completion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "program_runner.h"

namespace vlx {
namespace {

using Words = std::vector<std::string>;

// The name becomes part of the test's name, so it must be unique and hold letters, digits or
// underscores.
struct CompletionCase {
  const char* name;
  Words words;  // after the program's name; the last is under completion
  Words expected;
  friend void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }
};

// The cases call the library function directly, without starting the program; the command itself
// is run once, further down.
class CompletionTest : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(CompletionTest, OffersTheCandidates) {
  // Vectors are compared element by element, so the order of the candidates counts as well as the
  // words.
  EXPECT_EQ(CompletionCandidates(GetParam().words), GetParam().expected);
}

// An empty last word asks for what can stand there, with commands or parameters before options; a
// trailing = marks a candidate that still needs a value. A candidate replaces the whole last word:
// --graphics= is answered with --graphics=auto and so on, while a value begun as the next word
// after --dump gives plain json. The match is from the first character, so --t offers --tolerance=
// and not --c-tolerance=. The list is empty where a file name belongs, and also for the value of
// --series.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompletionTest,
    ::testing::Values(
        CompletionCase{"CommandsAndOptions", {""},
                       {"calc", "table", "draw", "--help", "--version", "--skip-intro",
                        "--graphics=", "--headless", "--keys=", "--keys-file=", "--at=", "--dump=",
                        "--png="}},
        CompletionCase{"OptionByItsStart", {"--sk"}, {"--skip-intro"}},
        CompletionCase{"GraphicsValues", {"--graphics="},
                       {"--graphics=auto", "--graphics=kitty", "--graphics=sixel",
                        "--graphics=text"}},
        CompletionCase{"DumpValueAsTheNextWord", {"--headless", "--dump", "j"}, {"json"}},
        CompletionCase{"OptionsAfterAnOption", {"--headless", "--sk"}, {"--skip-intro"}},
        CompletionCase{"KeyFileIsAFile", {"--headless", "--keys-file", ""}, {}},
        CompletionCase{"PngValueIsAFile", {"--png="}, {}},
        CompletionCase{"CalculatorName", {"calc", "oh"}, {"ohms"}},
        CompletionCase{"CalculatorWithoutAScreen", {"calc", "resi"},
                       {"resistor-combination"}},
        CompletionCase{"ItsParameters", {"calc", "resistor-combination", ""},
                       {"target=", "series=", "--help", "--json", "--list", "--series=", "--tolerance=", "--c-tolerance=", "--batch"}},
        CompletionCase{"CalcOptionsBeforeAName", {"calc", "--"},
                       {"--help", "--json", "--list", "--series=", "--tolerance=", "--c-tolerance=", "--batch"}},
        CompletionCase{"CalculatorParameters", {"calc", "ohms", ""},
                       {"volts=", "amps=", "ohms=", "watts=", "--help", "--json", "--list", "--series=", "--tolerance=", "--c-tolerance=", "--batch"}},
        CompletionCase{"ParametersAfterAGivenOne", {"calc", "--json", "ohms", "volts=12", "a"},
                       {"amps="}},
        CompletionCase{"NamedChoices", {"calc", "coax", "dielectric=te"}, {"dielectric=teflon"}},
        CompletionCase{"UnknownCalculatorOffersItsOptions", {"calc", "no-such", ""},
                       {"--help", "--json", "--list", "--series=", "--tolerance=", "--c-tolerance=", "--batch"}},
        CompletionCase{"TableNames", {"table", "motor"},
                       {"motor-amps-1phase", "motor-amps-3phase"}},
        CompletionCase{"TableFormats", {"table", "wire-sizes", "--"}, {"--help", "--list", "--csv", "--json"}},
        CompletionCase{"DiagramNames", {"draw", "delta"}, {"delta-wye", "delta-delta"}},
        CompletionCase{"DiagramParameters", {"draw", "555-monostable", ""},
                       {"delay=", "c=", "r=", "--help", "--list", "--png="}},
        CompletionCase{"DiagramFile", {"draw", "delta-wye", "--png", ""}, {}},
        CompletionCase{"CalcOptionValue", {"calc", "ohms", "--series", ""}, {}},
        CompletionCase{"CalcOptionsByTheirStart", {"calc", "ohms", "--t"}, {"--tolerance="}}),
    [](const ::testing::TestParamInfo<CompletionCase>& info) { return std::string(info.param.name); });

// The scripts' call: one candidate a line, nothing else, status 0.
TEST(CompletionCommand, PrintsOneCandidateALine) {
  testing::ScratchFolder folder;
  // The words after __complete play the part of the word lists above, the last one being under
  // completion: --csv is the one candidate for table that begins with --c.
  const testing::ProgramOutput out = testing::RunProgram(folder, "__complete table --c");
  EXPECT_EQ(out.status, 0);
  // Comparing the whole text, not searching in it, catches a stray message or an extra candidate,
  // and requires the newline after the last one.
  EXPECT_EQ(out.text, "--csv\n");
}

}  // namespace
}  // namespace vlx
