// The headless command line as tools outside the program use it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "headless_fixture.h"
#include "png_reader.h"
#include "program_runner.h"

namespace vlx {
namespace {

using testing::RunProgram;
using Output = testing::ProgramOutput;

TEST(HeadlessCli, TextDumpIs25RowsAndTheBeepCount) {
  testing::ScratchFolder folder;
  const Output out = RunProgram(folder, "--headless --keys 'Z<Esc>'");
  ASSERT_EQ(out.status, 0) << out.text;
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only text closed by a newline counts as a line, so an unterminated tail would be dropped. The
  // 26 expected lines are the 25 screen rows and the beep line.
  for (std::size_t end; (end = out.text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(out.text.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_NE(lines[0].find("ELECTRICAL CALCULATIONS AND TABLES"), std::string::npos);
  // rfind from position 0 can match only at the start, which makes this a prefix test. The corner
  // takes several bytes in UTF-8, so it is compared as a string.
  EXPECT_EQ(lines[1].rfind("╔", 0), 0u);
  EXPECT_EQ(lines[25], "beeps 1");
}

TEST(HeadlessCli, JsonDumpCarriesTheWholeState) {
  testing::ScratchFolder folder;
  const Output out = RunProgram(folder, "--headless --keys 'S<F2>' --dump json");
  ASSERT_EQ(out.status, 0) << out.text;
  const auto dump = nlohmann::json::parse(out.text);
  EXPECT_EQ(dump["mode"], "text");
  EXPECT_EQ(dump["ended"], false);
  // 41 * 0.08 + 20 is 23.28 virtual seconds, counted with the intro, since --skip-intro is not
  // given.
  EXPECT_DOUBLE_EQ(dump["time"].get<double>(), 41 * 0.08 + 20);
  EXPECT_EQ(dump["beeps"], 0);
  // The cursor counts from 1, so this is the bottom right corner. The arrays below count from 0:
  // codes[1][0] is row 2, column 1.
  EXPECT_EQ(dump["cursor"], (nlohmann::json{{"row", 25}, {"col", 80}, {"visible", false}}));
  EXPECT_EQ(dump["codes"].size(), 25u);
  // 201 is the code page 437 number of the corner that the text dump writes as ╔.
  EXPECT_EQ(dump["codes"][1][0], 201);
  EXPECT_EQ(dump["fg"][9][2], 15);
  EXPECT_EQ(dump["bg"][0][0], 7);
  EXPECT_EQ(dump["text"][0].get<std::string>().substr(31, 16), "ELECTRONICS MENU");
  EXPECT_EQ(dump["scheme"]["TextFg"], 7);
  EXPECT_EQ(dump["scheme"]["RuleBg"], 0);
  // The folder starts out empty, so these bytes come from the run itself. A missing file would
  // read as an empty string and fail here.
  EXPECT_EQ(folder.ReadColorFile(), "7,0,15,0,0,7,7,0\r\n");
}

TEST(HeadlessCli, EndedRunAndStopTime) {
  testing::ScratchFolder folder;
  auto dump = nlohmann::json::parse(
      RunProgram(folder, "--headless --skip-intro --keys '0S<Enter>' --dump json").text);
  EXPECT_EQ(dump["ended"], true);
  // With no keys and no --skip-intro, the run halts at virtual second 5 while the intro still
  // shows its waiting message.
  dump = nlohmann::json::parse(RunProgram(folder, "--headless --at 5 --dump json").text);
  EXPECT_DOUBLE_EQ(dump["time"].get<double>(), 5);
  EXPECT_EQ(dump["text"][2].get<std::string>().substr(27, 11), "Please wait");
}

TEST(HeadlessCli, KeysFileUsesTheSameNotation) {
  testing::ScratchFolder folder;
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the program opens it.
  std::ofstream(folder.path() / "keys.txt") << "<Esc>";
  const Output out = RunProgram(folder, "--headless --skip-intro --keys-file keys.txt");
  EXPECT_NE(out.text.find("ELECTRICAL CALCULATIONS AND TABLES"), std::string::npos);
}

TEST(HeadlessCli, BadArgumentsExitWithStatus2) {
  testing::ScratchFolder folder;
  // One case for each kind of bad value: a key name, a dump format, an option, a key file that
  // does not exist and a time that is no number.
  for (const char* args : {"--headless --keys '<Bogus>'", "--headless --dump xml", "--frobnicate",
                           "--headless --keys-file nowhere.txt", "--headless --at soon"}) {
    const Output out = RunProgram(folder, args);
    EXPECT_EQ(out.status, 2) << args;
    EXPECT_EQ(out.text.rfind("voltarix: ", 0), 0u) << args;
  }
}

TEST(HeadlessCli, GraphicsDumpCarriesPixelsAndPrintedCharacters) {
  testing::ScratchFolder folder;
  const Output out = RunProgram(folder, "--headless --skip-intro --keys '<Esc>J' --dump json");
  ASSERT_EQ(out.status, 0) << out.text;
  const auto dump = nlohmann::json::parse(out.text);
  EXPECT_EQ(dump["mode"], "graphics");
  ASSERT_EQ(dump["pixels"].size(), 200u);
  EXPECT_EQ(dump["pixels"][80].get<std::string>().size(), 640u);
  // Pixel row 80 is the top line of text row 11, since 80 / 8 = 10 counting from 0.
  EXPECT_EQ(dump["pixels"][80].get<std::string>()[260], '#') << "left end of the armature";
  EXPECT_EQ(dump["pixels"][80].get<std::string>()[320], '.') << "its centre";
  EXPECT_EQ(dump["text"][7].get<std::string>().substr(38, 4), "ARM.");
  // The cell just left of the label, which starts at index 38, was never printed on and so reads
  // as a blank.
  EXPECT_EQ(dump["codes"][7][37], 32);
}

// The picture is written only when the run stops on the graphics screen.
TEST(HeadlessCli, PngOptionWritesTheGraphicsSurfaceAs640By480) {
  struct Case {
    const char* keys;
    bool written;
  };
  // J and N stop on a diagram. A lone Esc stays on a text menu, and in the last case the x closes
  // the diagram before the keys run out. All four runs still succeed.
  for (const Case c : {Case{"<Esc>J", true}, Case{"<Esc>N", true}, Case{"<Esc>", false},
                       Case{"<Esc>Jx", false}}) {
    // A fresh folder for each case keeps a picture written by an earlier one from being found by
    // the existence check.
    testing::ScratchFolder folder;
    const Output out =
        RunProgram(folder, std::string("--headless --skip-intro --keys '") + c.keys + "' --png pic.png");
    EXPECT_EQ(out.status, 0) << c.keys << out.text;
    EXPECT_EQ(std::filesystem::exists(folder.path() / "pic.png"), c.written) << c.keys;
    if (!c.written) continue;
    const testing::Picture picture = testing::ReadPng(folder.path() / "pic.png");
    EXPECT_EQ(picture.width, 640) << c.keys;
    EXPECT_EQ(picture.height, 480) << c.keys;
  }
}

TEST(HeadlessCli, PngShowsTheDiagramStretchedDownwards) {
  // The 200 surface rows become 480, a factor of 2.4: row 80 starts at 80 * 2.4 = 192 and row 81
  // at 194.4, which leaves 192 to 194 for row 80. The width stays 640, so x is the same in both.
  testing::ScratchFolder folder;
  ASSERT_EQ(RunProgram(folder, "--headless --skip-intro --keys '<Esc>J' --png pic.png").status, 0);
  const testing::Picture picture = testing::ReadPng(folder.path() / "pic.png");
  ASSERT_EQ(picture.height, 480);
  // Surface row 80 fills picture rows 192 to 194.
  for (int y = 192; y <= 194; ++y) {
    EXPECT_EQ(picture.At(260, y), 255) << y;
    EXPECT_EQ(picture.At(320, y), 0) << y;
  }
}

TEST(HeadlessCli, UnwritablePngIsOneErrorLineAndStatus2) {
  testing::ScratchFolder folder;
  const Output out =
      RunProgram(folder, "--headless --skip-intro --keys '<Esc>J' --png no/such/folder/pic.png");
  EXPECT_EQ(out.status, 2);
  // The whole output is compared, so the error also has to come without a screen dump beside it.
  EXPECT_EQ(out.text, "voltarix: cannot write PNG file no/such/folder/pic.png\n");
}

// The arguments pass through a shell, so a case may hold redirections and printf substitutions as
// well as options.
struct ErrorCase {
  const char* args;
  const char* expected;  // all the program prints
};

// Each run ends with status 2 and exactly the expected one-line message.
void ExpectErrors(const testing::ScratchFolder& folder, std::initializer_list<ErrorCase> cases) {
  for (const ErrorCase& c : cases) {
    const Output out = RunProgram(folder, c.args);
    EXPECT_EQ(out.status, 2) << c.args;
    EXPECT_EQ(out.text, c.expected) << c.args;
  }
}

// Outside input echoed in an error (a key name, a file name) is shown with
// its control characters escaped, so it cannot drive the terminal, and the
// message stays on one line.
TEST(HeadlessCli, ErrorsEchoNoControlCharacters) {
  testing::ScratchFolder folder;
  // The bad name follows a plain A, so its opening bracket is at position 2. The expected text
  // spells control bytes as three octal digits, and a newline as \n.
  std::ofstream(folder.path() / "keys.txt") << "A<\x1b]2;TITLE\x07\x1b[2J>";
  ExpectErrors(
      folder,
      {{"--headless --keys-file keys.txt",
        "voltarix: unknown key name <\\033]2;TITLE\\007\\033[2J> at position 2\n"},
       {"--headless --keys \"$(printf '<\\033[2J\\n>')\"",
        "voltarix: unknown key name <\\033[2J\\n> at position 1\n"},
       {"--headless --keys-file \"$(printf 'no\\033]0;x\\007where')\"",
        "voltarix: cannot read key file no\\033]0;x\\007where: No such file or directory\n"},
       {"--headless --skip-intro --keys '<Esc>J' --png \"$(printf 'no/\\033c')\"",
        "voltarix: cannot write PNG file no/\\033c\n"}});
}

// Output that cannot be written and a key file that cannot be read are one
// line on standard error and status 2, never a silent success.
TEST(HeadlessCli, WriteAndReadErrorsAreOneLineAndStatus2) {
  testing::ScratchFolder folder;
  // A directory can be named as a key file but not read as one, which gives the "Is a directory"
  // case. /dev/full fails each write for lack of space, and >&- starts the program with standard
  // output closed.
  std::filesystem::create_directory(folder.path() / "keys");
  ExpectErrors(
      folder,
      {{"--headless >/dev/full", "voltarix: cannot write the dump: No space left on device\n"},
       {"--headless --dump json >/dev/full",
        "voltarix: cannot write the dump: No space left on device\n"},
       {"--headless >&-", "voltarix: cannot write the dump: Bad file descriptor\n"},
       {"--headless --skip-intro --keys '<Esc>J' --png /dev/full >/dev/null",
        "voltarix: cannot write PNG file /dev/full\n"},
       {"--headless --keys-file keys", "voltarix: cannot read key file keys: Is a directory\n"},
       {"--headless --keys-file /proc/self/mem",
        "voltarix: cannot read key file /proc/self/mem: Input/output error\n"}});
}

TEST(HeadlessCli, VersionAndHelp) {
  testing::ScratchFolder folder;
  // The name is followed by a space here, where error messages have a colon, so an error cannot
  // pass for the version.
  EXPECT_EQ(RunProgram(folder, "--version").text.rfind("voltarix ", 0), 0u);
  const Output help = RunProgram(folder, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.text.find("--headless"), std::string::npos);
}

// Without a controlling terminal (RunProgram starts a new session) and
// with no terminal on standard input and output.
TEST(HeadlessCli, NoTerminalMeansOneLineAndStatus2) {
  testing::ScratchFolder folder;
  const Output out = RunProgram(folder, "--skip-intro");
  EXPECT_EQ(out.status, 2);
  EXPECT_EQ(out.text.rfind("voltarix: ", 0), 0u) << out.text;
  // The first newline must be the last character, which means exactly one line. Empty text would
  // satisfy this too, as npos equals 0 - 1 in size_t, so the prefix check above is needed.
  EXPECT_EQ(out.text.find('\n'), out.text.size() - 1) << out.text;
}

}  // namespace
}  // namespace vlx
