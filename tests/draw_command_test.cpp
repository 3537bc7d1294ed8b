// `voltarix draw`: each diagram's picture is the very file a headless run
// writes when it stops on the same screen, and bad requests are one line on
// standard error with status 2.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "case_names.h"
#include "commands/diagram_catalog.h"
#include "commands/offscreen_session.h"
#include "platform/cp437.h"
#include "program_runner.h"

namespace vlx {
namespace {

using testing::RunProgram;

// Runs the built program on command lines and checks what comes back: exit status, printed text
// and the bytes of the PNG files it leaves. Most tests give each run a scratch folder, name files
// relative to it and read them back through this function, where a file that cannot be opened
// reads as an empty string. The terminal test forks by itself, because it needs a pseudo-terminal
// as standard output. The label test starts no process: it looks up a diagram in the catalog,
// draws it into an offscreen session and reads the character cells.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// One diagram reached by two routes. The name is pasted into the command line as it stands, so its
// spaces separate the parameters, and it also supplies the test's name.
struct DrawCase {
  const char* name;  // the diagram, with its parameters
  const char* keys;  // the same screen reached from the electronics menu
  // GoogleTest finds this by argument-dependent lookup and shows the name in its messages;
  // otherwise it would print the struct's raw bytes.
  friend void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }
};

class DrawCommandPicture : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawCommandPicture, IsTheHeadlessPictureByteForByte) {
  testing::ScratchFolder folder;
  const DrawCase& c = GetParam();
  const auto drawn = RunProgram(folder, std::string("draw ") + c.name + " --png drawn.png");
  ASSERT_EQ(drawn.status, 0) << drawn.text;
  EXPECT_EQ(drawn.text, "");
  // The single quotes keep the shell from taking the angle brackets of <Enter> and <Esc> as
  // redirections.
  const auto headless = RunProgram(
      folder, std::string("--headless --skip-intro --keys '") + c.keys + "' --png screen.png");
  ASSERT_EQ(headless.status, 0) << headless.text;
  const std::string picture = FileBytes(folder.path() / "drawn.png");
  // Two files that could not be read would compare equal as empty strings, so the picture must
  // first hold something.
  ASSERT_FALSE(picture.empty());
  // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
  EXPECT_TRUE(picture == FileBytes(folder.path() / "screen.png")) << "pictures differ";
}

// The keys spell out the value the parameter stands for, with capacitance in microfarads: c=1nF is
// typed as .001 and 50k as 50000. Several names differ only in their parameters, so the whole
// string goes into the test name, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Diagrams, DrawCommandPicture,
    ::testing::Values(
        DrawCase{"555-monostable delay=1 c=10u", "Am1<Enter>10<Enter>n"},
        DrawCase{"555-monostable delay=2.5 c=4.7u", "Am2.5<Enter>4.7<Enter>n"},
        DrawCase{"555-astable frequency=1000 duty=60 c=0.1u", "Aa1000<Enter>60<Enter>.1<Enter>N"},
        DrawCase{"555-astable frequency=50k duty=75% c=1nF", "Aa50000<Enter>75<Enter>.001<Enter>N"},
        DrawCase{"t-pad input=600 output=600 attenuation=20", "B1600<Enter>600<Enter>20<Enter>"},
        DrawCase{"t-pad input=600 output=150 attenuation=20dB", "B1600<Enter>150<Enter>20<Enter>"},
        DrawCase{"h-pad input=600ohm output=600 attenuation=6", "B2600<Enter>600<Enter>6<Enter>"},
        DrawCase{"pi-pad input=600 output=150 attenuation=20", "B3600<Enter>150<Enter>20<Enter>"},
        DrawCase{"o-pad input=1k output=75 attenuation=40", "B41000<Enter>75<Enter>40<Enter>"},
        DrawCase{"transformer-leads", "L"}, DrawCase{"universal-motor", "<Esc>J"},
        DrawCase{"split-phase-motor", "<Esc>K"}, DrawCase{"capacitor-start-motor", "<Esc>L"},
        DrawCase{"psc-motor", "<Esc>M"}, DrawCase{"shaded-pole-motor", "<Esc>N"},
        DrawCase{"delta-wye", "<Esc>O"}, DrawCase{"delta-delta", "<Esc>P"},
        DrawCase{"open-delta", "<Esc>Q"}),
    [](const auto& info) { return case_names::WordsName(info.param.name); });

// The motors and banks are variants of one picture: each name draws its own.
TEST(DrawCommand, NamesDrawDifferentPictures) {
  testing::ScratchFolder folder;
  ASSERT_EQ(RunProgram(folder, "draw split-phase-motor --png a.png").status, 0);
  // The joined form --png=FILE is used here, so both spellings of the option are covered.
  ASSERT_EQ(RunProgram(folder, "draw capacitor-start-motor --png=b.png").status, 0);
  EXPECT_FALSE(FileBytes(folder.path() / "a.png") == FileBytes(folder.path() / "b.png"));
}

// "--png -" sends the very file's bytes to standard output, and "./-" is
// a file named "-".
TEST(DrawCommand, ADashSendsThePictureToStandardOutput) {
  testing::ScratchFolder folder;
  ASSERT_EQ(RunProgram(folder, "draw 555-astable frequency=1k duty=60 c=100n --png p.png").status,
            0);
  ASSERT_EQ(RunProgram(folder, "draw 555-astable frequency=1k duty=60 c=100n --png - >out").status,
            0);
  EXPECT_EQ(FileBytes(folder.path() / "out"), FileBytes(folder.path() / "p.png"));
  ASSERT_EQ(RunProgram(folder, "draw universal-motor --png ./-").status, 0);
  // The hex escape ends at P, which is not a hex digit, so the literal is the byte 0x89 followed
  // by PNG, the start of the PNG signature.
  EXPECT_TRUE(FileBytes(folder.path() / "-").starts_with("\x89PNG"));
}

// Standard output on a terminal gets no picture: a pseudo-terminal stands in.
TEST(DrawCommand, ADashRefusesATerminal) {
  int master = -1, terminal = -1;
  ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  const pid_t child = fork();
  if (child == 0) {
    // A new session has no controlling terminal, so the terminal that runs the tests plays no part
    // in the child.
    setsid();
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(terminal, STDOUT_FILENO);
    // The refusal message goes to the null device; on the pseudo-terminal it would be counted as a
    // byte of picture.
    dup2(null, STDERR_FILENO);
    execl(VLX_BINARY, "voltarix", "draw", "universal-motor", "--png", "-",
          static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and stream buffers copied from
    // the test process, and 127 cannot pass for the expected status 2.
    _exit(127);
  }
  // The parent must drop its own copy: once the child has exited too, no terminal end is open and
  // a read from the master cannot block waiting for more.
  close(terminal);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
  pollfd ready{master, POLLIN, 0};
  char byte = 0;
  // poll also returns 1 for a mere hang-up, so only a read that yields a byte proves that output
  // arrived. The child has already been waited for, so a timeout of 1 ms is enough.
  EXPECT_FALSE(poll(&ready, 1, 0) == 1 && read(master, &byte, 1) == 1) << "a byte reached it";
  close(master);
}

TEST(DrawCommand, ListNamesEveryDiagram) {
  testing::ScratchFolder folder;
  const auto listed = RunProgram(folder, "draw --list");
  ASSERT_EQ(listed.status, 0);
  for (const char* name :
       {"transformer-leads", "universal-motor", "shaded-pole-motor", "delta-wye", "open-delta"}) {
    // The two spaces make the match end where the name ends, so a longer name that begins the same
    // way does not count.
    EXPECT_NE(listed.text.find(std::string(name) + "  "), std::string::npos) << name;
  }
}

struct RefusedDraw {
  const char* args;
  std::string message;  // what standard error shows
};

// A mistake in how the command is called ends with the way to its help.
std::string UsageError(const std::string& problem) {
  return "voltarix: draw: " + problem + "\nTry 'voltarix draw --help' for more information.\n";
}

TEST(DrawCommand, RefusalsAreOneLineAndStatus2AndWriteNoFile) {
  const RefusedDraw cases[] = {
      {"draw no-such-motor --png p.png",
       "voltarix: draw: unknown diagram 'no-such-motor' ('voltarix draw --list' names them)\n"},
      {"draw universal-motor",
       UsageError("--png FILE is missing: the picture needs a file to go to")},
      {"draw universal-motor --png", UsageError("option --png needs a value")},
      {"draw universal-motor --png=", UsageError("--png needs a file name")},
      {"draw --png p.png",
       UsageError("a diagram name is missing ('voltarix draw --list' names them)")},
      {"draw universal-motor x=1 --png p.png",
       "voltarix: draw universal-motor: this diagram takes no parameters, not 'x=1'\n"},
      {"draw universal-motor --png p.png --color", UsageError("unknown option '--color'")},
      {"draw universal-motor --list=yes", UsageError("option --list takes no value")},
      {"draw universal-motor --png q.png --png=p.png",
       UsageError("--png is given twice: one picture goes to one file")},
      {"draw --list universal-motor", UsageError("--list takes no diagram name and no --png")},
      {"draw universal-motor --png missing/folder/p.png",
       "voltarix: draw: cannot write PNG file missing/folder/p.png\n"},
  };
  for (const RefusedDraw& c : cases) {
    // A new folder for each case, so a file left by one cannot fail the next.
    testing::ScratchFolder folder;
    const auto out = RunProgram(folder, c.args);
    EXPECT_EQ(out.status, 2) << c.args;
    // The whole text is compared, so any extra output fails as well.
    EXPECT_EQ(out.text, c.message) << c.args;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "p.png")) << c.args;
  }
}

// A diagram with values refuses what its calculator refuses, in the same words.
TEST(DrawCommand, ParameterProblemsAreTheCalculatorsOwn) {
  const char* const cases[] = {
      "555-astable frequency=1000 duty=40 c=0.1u",
      "555-astable frequency=300k duty=60 c=0.1u",
      "555-monostable delay=1",
      "555-monostable delay=0.0001 c=1u",
      "555-monostable delay=1 c=10V",
      "t-pad input=600 output=150 attenuation=1",
      "h-pad input=0 output=600 attenuation=20",
      "pi-pad input=600 output=1,000 attenuation=20",
      "o-pad input=600 output=600 attenuation=20 depth=3",
  };
  for (const std::string args : cases) {
    testing::ScratchFolder folder;
    const auto drawn = RunProgram(folder, "draw " + args + " --png p.png");
    // The calculator's own refusal of the same arguments is the expected text, so no wording is
    // repeated here.
    const auto calculated = RunProgram(folder, "calc " + args);
    EXPECT_EQ(drawn.status, 2) << args;
    ASSERT_EQ(calculated.status, 2) << args;
    // This must hold before the cut below: the prefix is 15 characters long, and substr throws
    // when the text is shorter than its start position.
    ASSERT_TRUE(calculated.text.starts_with("voltarix: calc ")) << calculated.text;
    EXPECT_EQ(drawn.text, "voltarix: draw " + calculated.text.substr(15)) << args;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "p.png")) << args;
  }
}

// Row r of the character grid that a drawing left, as text.
std::string DrawnRow(const std::string& diagram, const std::vector<std::string>& parameters,
                     int row) {
  // Failures come back as text in place of the row, so a mismatch in the caller shows the reason.
  const DiagramEntry* entry = FindDiagram(diagram);
  if (entry == nullptr) return "(no such diagram)";
  DrawingOrProblem prepared = entry->prepare(parameters);
  if (const auto* problem = std::get_if<std::string>(&prepared)) return *problem;
  OffscreenSession offscreen;
  std::get<Drawing>(prepared)(offscreen.session());
  std::string text;
  // Rows count from 1, as on the screen, while the grid is indexed from 0.
  for (const Cell& cell : offscreen.session().console.Cells()[row - 1]) {
    AppendUtf8(text, Cp437ToUnicode(cell.code));
  }
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

struct LabelCase {
  const char* diagram;
  std::vector<std::string> parameters;
  int row;
  const char* label;
};

// Given resistors (the calculator's analysis form) are drawn with the timing
// they give, each number with its significant digits in the label's room.
TEST(DrawCommand, TimerDrawnFromGivenResistorsShowsTheirTiming) {
  // For ra=1k, rb=10k, c=10u the frequency is 1 / (ln 2 × 21k × 10u) = 6.870 Hz and the duty cycle
  // 11k / 21k = 52.38 %. A monostable gives 1.1 × R × C: 100k and 10u make 1.100 seconds. Case
  // matters in the suffixes: r=1m is a thousandth of an ohm, hence 1.100E-15 with 1p, while 10M is
  // ten million.
  const LabelCase cases[] = {
      {"555-astable", {"ra=1k", "rb=10k", "c=10u"}, 3, "    RA=           1.000 K Ohms"},
      {"555-astable", {"ra=1k", "rb=10k", "c=10u"}, 5, "    RB=           10.00 K Ohms"},
      {"555-astable", {"ra=1k", "rb=10k", "c=10u"}, 7, "    OUTPUT=       6.870 Hz"},
      {"555-astable", {"ra=1k", "rb=10k", "c=10u"}, 9, "    C=            10.00 ufd"},
      {"555-astable", {"ra=1k", "rb=10k", "c=10u"}, 11, "    DUTY CYCLE=   52.38 %"},
      {"555-astable", {"ra=10M", "rb=10M", "c=1000u"}, 7, "    OUTPUT=  0.00004809 Hz"},
      {"555-astable", {"ra=10M", "rb=10M", "c=1000u"}, 3, "    RA=           10000 K Ohms"},
      {"555-monostable", {"r=100k", "c=10u"}, 3, "    R=            100.0 K Ohms"},
      {"555-monostable", {"r=100k", "c=10u"}, 5, "    OUTPUT=       1.100 SECONDS"},
      {"555-monostable", {"r=10k", "c=100p"}, 5, "    OUTPUT= 0.000001100 SECONDS"},
      {"555-monostable", {"r=10k", "c=100p"}, 7, "    C=        0.0001000 ufd"},
      {"555-monostable", {"r=1m", "c=1p"}, 5, "    OUTPUT=   1.100E-15 SECONDS"},
      // A design keeps the screen's masks.
      {"555-monostable", {"delay=1", "c=10u"}, 5, "    OUTPUT=      1.0000 SECONDS"},
  };
  for (const LabelCase& c : cases) {
    // Only the start of the row is compared, so whatever the drawing puts after the label is left
    // out.
    EXPECT_TRUE(DrawnRow(c.diagram, c.parameters, c.row).starts_with(c.label))
        << c.diagram << " row " << c.row << ": " << DrawnRow(c.diagram, c.parameters, c.row);
  }
}

// A name from outside is echoed without its control characters.
TEST(DrawCommand, UnknownNameIsEchoedHarmlessly) {
  testing::ScratchFolder folder;
  // The shell's printf turns \033 into a real escape character, making the sequence that clears a
  // terminal. The double quotes keep the result one argument.
  const auto out = RunProgram(folder, "draw \"$(printf 'x\\033[2J')\" --png p.png");
  EXPECT_EQ(out.status, 2);
  EXPECT_EQ(out.text.find('\033'), std::string::npos) << out.text;
}

}  // namespace
}  // namespace vlx
