// `voltarix draw`: each diagram's picture is the very file a headless run
// writes when it stops on the same screen, and bad requests are one line on
// standard error with status 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "case_names.h"
#include "program_runner.h"

namespace vlx {
namespace {

using testing::RunProgram;

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct DrawCase {
  const char* name;   // the diagram, with its parameters
  const char* keys;   // the same screen reached from the electronics menu
  friend void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }
};

class DrawCommandPicture : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawCommandPicture, IsTheHeadlessPictureByteForByte) {
  testing::ScratchFolder folder;
  const DrawCase& c = GetParam();
  const auto drawn = RunProgram(folder, std::string("draw ") + c.name + " --png drawn.png");
  ASSERT_EQ(drawn.status, 0) << drawn.text;
  EXPECT_EQ(drawn.text, "");
  const auto headless = RunProgram(
      folder, std::string("--headless --skip-intro --keys '") + c.keys + "' --png screen.png");
  ASSERT_EQ(headless.status, 0) << headless.text;
  const std::string picture = FileBytes(folder.path() / "drawn.png");
  ASSERT_FALSE(picture.empty());
  EXPECT_TRUE(picture == FileBytes(folder.path() / "screen.png")) << "pictures differ";
}

INSTANTIATE_TEST_SUITE_P(
    Diagrams, DrawCommandPicture,
    ::testing::Values(DrawCase{"transformer-leads", "L"},
                      DrawCase{"universal-motor", "<Esc>J"},
                      DrawCase{"split-phase-motor", "<Esc>K"},
                      DrawCase{"capacitor-start-motor", "<Esc>L"},
                      DrawCase{"psc-motor", "<Esc>M"},
                      DrawCase{"shaded-pole-motor", "<Esc>N"},
                      DrawCase{"delta-wye", "<Esc>O"},
                      DrawCase{"delta-delta", "<Esc>P"},
                      DrawCase{"open-delta", "<Esc>Q"}),
    [](const auto& info) { return case_names::WordsName(info.param.name); });

// The motors and banks are variants of one picture: each name draws its own.
TEST(DrawCommand, NamesDrawDifferentPictures) {
  testing::ScratchFolder folder;
  ASSERT_EQ(RunProgram(folder, "draw split-phase-motor --png a.png").status, 0);
  ASSERT_EQ(RunProgram(folder, "draw capacitor-start-motor --png=b.png").status, 0);
  EXPECT_FALSE(FileBytes(folder.path() / "a.png") == FileBytes(folder.path() / "b.png"));
}

TEST(DrawCommand, ListNamesEveryDiagram) {
  testing::ScratchFolder folder;
  const auto listed = RunProgram(folder, "draw --list");
  ASSERT_EQ(listed.status, 0);
  for (const char* name : {"transformer-leads", "universal-motor", "shaded-pole-motor",
                           "delta-wye", "open-delta"}) {
    EXPECT_NE(listed.text.find(std::string(name) + "  "), std::string::npos) << name;
  }
}

struct RefusedDraw {
  const char* args;
  const char* message;  // the line on standard error
};

TEST(DrawCommand, RefusalsAreOneLineAndStatus2AndWriteNoFile) {
  const RefusedDraw cases[] = {
      {"draw no-such-motor --png p.png",
       "voltarix: draw: unknown diagram 'no-such-motor' ('voltarix draw --list' names them)\n"},
      {"draw universal-motor", "voltarix: draw: --png FILE is missing: the picture needs a file "
                               "to go to\n"},
      {"draw universal-motor --png", "voltarix: draw: --png needs a file name\n"},
      {"draw universal-motor --png=", "voltarix: draw: --png needs a file name\n"},
      {"draw --png p.png",
       "voltarix: draw: a diagram name is missing ('voltarix draw --list' names them)\n"},
      {"draw universal-motor x=1 --png p.png",
       "voltarix: draw universal-motor: this diagram takes no parameters, not 'x=1'\n"},
      {"draw universal-motor --png p.png --color",
       "voltarix: draw: unknown option '--color'\n"},
      {"draw --list universal-motor",
       "voltarix: draw: --list takes no diagram name and no --png\n"},
      {"draw universal-motor --png missing/folder/p.png",
       "voltarix: draw: cannot write PNG file missing/folder/p.png\n"},
  };
  for (const RefusedDraw& c : cases) {
    testing::ScratchFolder folder;
    const auto out = RunProgram(folder, c.args);
    EXPECT_EQ(out.status, 2) << c.args;
    EXPECT_EQ(out.text, c.message) << c.args;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "p.png")) << c.args;
  }
}

// A name from outside is echoed without its control characters.
TEST(DrawCommand, UnknownNameIsEchoedHarmlessly) {
  testing::ScratchFolder folder;
  const auto out = RunProgram(folder, "draw \"$(printf 'x\\033[2J')\" --png p.png");
  EXPECT_EQ(out.status, 2);
  EXPECT_EQ(out.text.find('\033'), std::string::npos) << out.text;
}

}  // namespace
}  // namespace vlx
