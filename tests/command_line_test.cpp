// The GNU command line: what each spelling of the options means, the one
// line that names a refused argument, and --help and --version as printed.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

namespace vlx {
namespace {

// One command line that must be accepted. The arguments go to the parser without the program's
// name, and expected is a whole CommandLine, so a field the case leaves out stands for its
// default.
struct AcceptedCase {
  const char* name;
  std::vector<std::string> args;
  CommandLine expected;
  friend void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.name; }
};

class AcceptedCommandLineTest : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedCommandLineTest, GivesTheOptions) {
  const CommandLineResult result = ParseCommandLine(GetParam().args);
  EXPECT_EQ(result.error, "");
  // The comparison sits inside EXPECT_TRUE, so a failure says that the options differ but not in
  // which field.
  EXPECT_TRUE(result.options == GetParam().expected);
}

const CommandLine kTextGraphics{.graphics = TerminalGraphics::kText};

// An abbreviation is taken when it fits one option alone: --gr is enough for --graphics. --keys
// also begins --keys-file, yet as a full name it stands for itself, so the longer option needs
// more, as in --keys-f. The word after an option that needs a value is that value even with a dash
// in front, as -x after --keys. A repeated option overwrites: json and then text ends at the
// default options.
INSTANTIATE_TEST_SUITE_P(
    Spellings, AcceptedCommandLineTest,
    ::testing::Values(
        AcceptedCase{"Nothing", {}, {}},
        AcceptedCase{"OnlyTheEndOfOptions", {"--"}, {}},
        AcceptedCase{"ValueAsNextArgument", {"--graphics", "text"}, kTextGraphics},
        AcceptedCase{"ValueAfterEquals", {"--graphics=text"}, kTextGraphics},
        AcceptedCase{"AbbreviatedWithValue", {"--gr=sixel"}, {.graphics = TerminalGraphics::kSixel}},
        AcceptedCase{"AbbreviatedFlag", {"--skip"}, {.skip_intro = true}},
        AcceptedCase{"ShortHelp", {"-h"}, {.help = true}},
        AcceptedCase{"AbbreviatedKeysFile", {"--headless", "--keys-f", "k.txt"},
                     {.headless = true, .keys_file = "k.txt"}},
        AcceptedCase{"ValueStartingWithADash", {"--headless", "--keys", "-x"},
                     {.headless = true, .keys = "-x"}},
        AcceptedCase{"EmptyValue", {"--keys="}, {.keys = ""}},
        AcceptedCase{"LastDumpWins", {"--dump", "json", "--dump=text"}, {}},
        AcceptedCase{"AllHeadlessOptions",
                     {"--headless", "--skip-intro", "--keys=0S<Enter>", "--at", "2.5", "--dump=json",
                      "--png", "p.png"},
                     {.skip_intro = true, .headless = true, .keys = "0S<Enter>", .at = 2.5,
                      .json_dump = true, .png = "p.png"}}),
    [](const ::testing::TestParamInfo<AcceptedCase>& info) { return std::string(info.param.name); });

// One command line that must be refused. error is the message without the "voltarix: " that stands
// before it when the program prints it.
struct RefusedCase {
  const char* name;
  std::vector<std::string> args;
  const char* error;
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedCommandLineTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCommandLineTest, NamesTheProblem) {
  EXPECT_EQ(ParseCommandLine(GetParam().args).error, GetParam().error);
}

// A recognised abbreviation is reported by its full name (--vers=1 as --version), an ambiguous one
// as typed, with its candidates. In a cluster the letters count one by one: -hq is refused for its
// q, although -h alone asks for help. Control bytes appear as a backslash and three octal digits,
// ESC as \033 and BEL as \007, so the message does not pass them on to the terminal.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, RefusedCommandLineTest,
    ::testing::Values(
        RefusedCase{"FlagGivenAValue", {"--skip-intro=no"}, "option --skip-intro takes no value"},
        RefusedCase{"AbbreviatedFlagGivenAValue", {"--vers=1"}, "option --version takes no value"},
        RefusedCase{"Ambiguous", {"--he"}, "option '--he' is ambiguous (--help, --headless)"},
        RefusedCase{"AmbiguousWithValue", {"--k=x"}, "option '--k' is ambiguous (--keys, --keys-file)"},
        RefusedCase{"MissingValue", {"--headless", "--keys"}, "option --keys needs a value"},
        RefusedCase{"UnknownLong", {"--frobnicate=1"}, "unknown option '--frobnicate'"},
        RefusedCase{"UnknownShort", {"-x"}, "unknown option '-x'"},
        RefusedCase{"UnknownInACluster", {"-hq"}, "unknown option '-q'"},
        RefusedCase{"BadGraphics", {"--graphics", "pixels"},
                    "invalid value 'pixels' for --graphics (auto, kitty, sixel or text)"},
        RefusedCase{"NegativeSeconds", {"--at=-1"},
                    "invalid value '-1' for --at (a number of seconds, 0 or more)"},
        RefusedCase{"BadDump", {"--dump", "xml"}, "invalid value 'xml' for --dump (text or json)"},
        RefusedCase{"Argument", {"calc"}, "unexpected argument 'calc'"},
        RefusedCase{"OptionAfterTheEnd", {"--", "--skip-intro"}, "unexpected argument '--skip-intro'"},
        RefusedCase{"ArgumentBeforeOptions", {"x", "--skip-intro"}, "unexpected argument 'x'"},
        RefusedCase{"KeysTwice", {"--keys=a", "--keys-file=b"},
                    "options --keys and --keys-file exclude each other"},
        RefusedCase{"ControlsInAValue", {"--graphics=\x1b[2J"},
                    "invalid value '\\033[2J' for --graphics (auto, kitty, sixel or text)"},
        RefusedCase{"ControlsInAName", {"--\x1b]0;T\a"}, "unknown option '--\\033]0;T\\007'"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Splits at newlines. The newline that ends the text adds no empty line, while a blank line in the
// middle counts: "a\n\nb\n" gives three lines, empty text none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The program itself: status, and what it writes where.
struct RunCase {
  const char* name;
  // Part of a shell command rather than a list of words: some cases add a redirection such as
  // >/dev/full.
  const char* args;
  int status;
  const char* first_line;  // of standard output and error together
  int lines;
  friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

class ProgramCommandLineTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(ProgramCommandLineTest, PrintsAndExits) {
  testing::ScratchFolder folder;
  const testing::ProgramOutput out = testing::RunProgram(folder, GetParam().args);
  EXPECT_EQ(out.status, GetParam().status);
  const std::vector<std::string> lines = Lines(out.text);
  // Stops the test on a wrong count, because lines[0] below would read past the end if nothing had
  // been printed.
  ASSERT_EQ(static_cast<int>(lines.size()), GetParam().lines) << out.text;
  EXPECT_EQ(lines[0], GetParam().first_line);
  // Status 2 also covers output that could not be written, which gives one line and no hint; the
  // line count tells the two apart.
  if (GetParam().status == 2 && lines.size() == 2) {
    // A command's usage error points at the command's own help.
    const std::string args = GetParam().args;
    // The space matters: calculate also begins with calc, but it is an unexpected argument and
    // gets the general hint, without a command in it.
    const std::string command = args == "calc" || args.starts_with("calc ") ? "calc " : "";
    EXPECT_EQ(lines[1], "Try 'voltarix " + command + "--help' for more information.");
  }
}

// /dev/full opens normally but fails on writing, and >&- starts the program with standard output
// closed; hence the two system messages. They can still be read because standard error stays open,
// and a --help or --version that would have ended with 0 ends with 2.
INSTANTIATE_TEST_SUITE_P(
    Runs, ProgramCommandLineTest,
    ::testing::Values(
        RunCase{"AbbreviatedVersion", "--vers", 0, "voltarix " VLX_RELEASE, 4},
        RunCase{"UnknownOption", "--frobnicate", 2, "voltarix: unknown option '--frobnicate'", 2},
        RunCase{"FlagGivenAValue", "--version=1", 2, "voltarix: option --version takes no value",
                2},
        RunCase{"Argument", "calculate", 2, "voltarix: unexpected argument 'calculate'", 2},
        // A command is only a command as the first argument.
        RunCase{"CommandAfterAnOption", "--skip-intro calc", 2,
                "voltarix: unexpected argument 'calc'", 2},
        RunCase{"CommandWithoutItsName", "calc", 2,
                "voltarix: calc: a calculator name is needed (voltarix calc --list shows them)", 2},
        RunCase{"CommandOnAFullDisk", "calc ohms volts=12 amps=2 >/dev/full", 2,
                "voltarix: cannot write to standard output: No space left on device", 1},
        RunCase{"HelpOnAFullDisk", "--help >/dev/full", 2,
                "voltarix: cannot write to standard output: No space left on device", 1},
        RunCase{"VersionOnAFullDisk", "--version >/dev/full", 2,
                "voltarix: cannot write to standard output: No space left on device", 1},
        RunCase{"VersionOnAClosedOutput", "--version >&-", 2,
                "voltarix: cannot write to standard output: Bad file descriptor", 1}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// The release --version names is the one at the top of debian/changelog.
std::string ChangelogRelease() {
  std::ifstream changelog(VLX_SOURCE_DIR "/debian/changelog");
  std::string top;
  std::getline(changelog, top);
  const std::size_t open = top.find('('), close = top.find(')');
  if (open == std::string::npos || close == std::string::npos) return "";
  // For a top line "x (1.2) y" open is 2 and close is 6, so three characters from index 3 give
  // "1.2". An unreadable file leaves top empty and has already returned "".
  return top.substr(open + 1, close - open - 1);
}

TEST(ProgramVersion, PrintsTheReleaseCopyrightAndLicence) {
  testing::ScratchFolder folder;
  const testing::ProgramOutput out = testing::RunProgram(folder, "--version");
  EXPECT_EQ(out.status, 0);
  // The release is read from the changelog at run time, while the version case above uses
  // VLX_RELEASE; together the two tests hold the built-in release to the changelog.
  EXPECT_EQ(out.text, "voltarix " + ChangelogRelease() + "\n" +
                          "Copyright (C) 2026 The VOLTARIX authors\n"
                          "Released under the MIT licence: you may use, copy, change and pass it "
                          "on.\n"
                          "There is NO WARRANTY of any kind, as far as the law allows.\n");
}

TEST(ProgramHelp, DescribesEveryOptionWithin80Columns) {
  testing::ScratchFolder folder;
  const testing::ProgramOutput out = testing::RunProgram(folder, "--help");
  EXPECT_EQ(out.status, 0);
  const std::vector<std::string> lines = Lines(out.text);
  // An empty output would pass the width loop unchecked and make lines.back() undefined, so the
  // test stops here on too few lines.
  ASSERT_GT(lines.size(), 20u);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  for (const char* topic : {"--help", "--version", "--skip-intro", "--graphics=MODE", "--headless",
                            "--keys=KEYS", "--keys-file=FILE", "--at=SECONDS", "--dump=FORMAT",
                            "--png=FILE", "Keys:", "VLXCOLOR.DAT", "TERM", "LC_ALL", "ESCDELAY",
                            "NO_COLOR"}) {
    EXPECT_NE(out.text.find(topic), std::string::npos) << topic;
  }
  // rfind with position 0 can match at the start of the line alone, which makes this a prefix
  // test.
  EXPECT_EQ(lines.back().rfind("The manual: man voltarix", 0), 0u) << lines.back();
}

// Each shell command answers --help (or -h, anywhere among its arguments)
// with its own usage and status 0, even beside arguments it would refuse.
// calc NAME --help describes that calculator; table and draw have one help.
TEST(ProgramHelp, EachShellCommandHasItsOwnUsage) {
  testing::ScratchFolder folder;
  for (const char* command : {"calc", "table", "draw"}) {
    // calc gets a name it knows, since its help describes that calculator; the other two get an
    // unknown name, which the request for help must outrank.
    const std::string name = command == std::string("calc") ? "555-astable" : "no-such-name";
    for (const std::string& args :
         {std::string(command) + " --help", std::string(command) + " " + name + " -h"}) {
      const testing::ProgramOutput out = testing::RunProgram(folder, args);
      EXPECT_EQ(out.status, 0) << args;
      // Of the six runs, "calc 555-astable -h" alone must name its subject. "calc --help" expects
      // the literal NAME, because "--help" does not end in "-h".
      const std::string usage = args.ends_with("-h") && name != "no-such-name" ? name : "NAME";
      EXPECT_EQ(out.text.rfind("Usage: voltarix " + std::string(command) + " " + usage, 0), 0u)
          << args << ": " << out.text;
      for (const std::string& line : Lines(out.text)) EXPECT_LE(line.size(), 80u) << line;
    }
  }
}

}  // namespace
}  // namespace vlx
