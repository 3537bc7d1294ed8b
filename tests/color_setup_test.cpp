#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <ostream>

#include "case_names.h"
#include "headless_fixture.h"
#include "toolkit/color_scheme.h"

namespace vlx {
namespace {

using testing::Screen;
using testing::ScratchFolder;

struct PresetCase {
  const char* key;
  const char* file;
  friend void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.key; }
};

class ColorSetupPresetTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(ColorSetupPresetTest, WritesTheFileAndRedrawsTheMenuInTheNewColours) {
  const PresetCase c = GetParam();
  Screen s(std::string("S") + c.key);
  EXPECT_EQ(s.folder->ReadColorFile(), c.file);
  EXPECT_EQ(s.Text(1, 32, 16), "ELECTRONICS MENU");
  const ColorScheme& scheme = s.session().scheme;
  EXPECT_EQ(s.At(10, 3).fg, ColorNumber(scheme[Slot::AccentFg]));
  EXPECT_EQ(s.At(10, 4).bg, ColorNumber(scheme[Slot::TextBg]));
  EXPECT_EQ(s.At(1, 32).bg, ColorNumber(scheme[Slot::BarBg]));
  // Frames name the new bar colours, for front ends without colours.
  const BarColors bars = s.session().machine.CurrentFrame().bars;
  EXPECT_EQ(bars.fg, ColorNumber(scheme[Slot::BarFg]));
  EXPECT_EQ(bars.bg, ColorNumber(scheme[Slot::BarBg]));
  EXPECT_EQ(ColorFileText(scheme), c.file);
  EXPECT_EQ(s.Beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Presets, ColorSetupPresetTest,
                         ::testing::Values(PresetCase{"<F1>", "15,0,15,0,0,15,15,0\r\n"},
                                           PresetCase{"<F2>", "7,0,15,0,0,7,7,0\r\n"},
                                           PresetCase{"<F3>", "15,0,14,0,14,9,9,0\r\n"},
                                           PresetCase{"<F4>", "15,1,15,1,15,12,15,1\r\n"}),
    [](const auto& info) { return case_names::KeysName(info.param.key); });

TEST(ColorSetup, ShowsTheCaptionsWhiteOnBlack) {
  Screen s("S");
  const char* lines[] = {"[F1] BLACK/WHITE", "[F2] GRAY/WHITE", "[F3] BLUE/YELLOW/WHITE/BLACK",
                         "[F4] RED/WHITE/BLUE", "[ESC] MENU", "", "Select"};
  for (int row = 1; row <= 7; ++row) {
    const std::string line = lines[row - 1];
    EXPECT_EQ(s.Row(row), line + std::string(80 - line.size(), ' '));
  }
  EXPECT_EQ(s.At(1, 1), (Cell{'[', 15, 0}));
  EXPECT_EQ(s.At(25, 80), (Cell{' ', 15, 0}));
  EXPECT_EQ(s.CursorRow(), 8);
  EXPECT_EQ(s.CursorColumn(), 1);
  EXPECT_FALSE(s.CursorVisible());
}

TEST(ColorSetup, EscLeavesSchemeAndFileUntouched) {
  auto folder = std::make_shared<ScratchFolder>();
  folder->WriteColorFile("7,0,15,0,0,7,7,0\r\n");
  Screen s("S<Esc>", false, folder);
  EXPECT_EQ(folder->ReadColorFile(), "7,0,15,0,0,7,7,0\r\n");
  EXPECT_EQ(s.session().scheme, kColorPresets[1].scheme);
  EXPECT_EQ(s.Text(1, 32, 16), "ELECTRONICS MENU");
}

TEST(ColorSetup, AnotherKeyBeepsAndRedrawsTheWholeScreen) {
  Screen s("SA<F5>x");
  EXPECT_EQ(s.Beeps(), 3);
  EXPECT_EQ(s.Text(7, 1, 6), "Select");
  EXPECT_FALSE(std::filesystem::exists(s.folder->ColorFile()));
}

TEST(ColorSetup, AFailedWriteBeepsKeepsTheChoiceAndShowsTheMenu) {
  auto folder = std::make_shared<ScratchFolder>();
  HeadlessOptions options;
  options.keys = testing::Keys("S<F2>");
  options.session.show_intro = false;
  // Its folder cannot be made: a file stands where it would go.
  const std::filesystem::path blocker = folder->path() / "not-a-folder";
  std::ofstream(blocker) << "";
  options.session.color_file = blocker / "VLXCOLOR.DAT";
  HeadlessRun run(AllTopics(), std::move(options));
  run.Run();
  EXPECT_EQ(run.Beeps(), 1);
  EXPECT_EQ(run.session().scheme, kColorPresets[1].scheme);
  EXPECT_EQ(run.TextAt(1, 32, 16), "ELECTRONICS MENU");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder->path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(ColorSetup, WriteReplacesTheOldFileAndLeavesNoTemporaryFile) {
  auto folder = std::make_shared<ScratchFolder>();
  folder->WriteColorFile("15,0,15,0,0,15,15,0\r\n");
  Screen s("S<F3>", false, folder);
  EXPECT_EQ(folder->ReadColorFile(), "15,0,14,0,14,9,9,0\r\n");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder->path())) {
    ++files;
  }
  EXPECT_EQ(files, 1);
}

struct FileCase {
  const char* name;
  const char* bytes;
  bool usable;
  friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class ColorFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(ColorFileTest, UnusableFilesGiveTheRedWhiteBluePreset) {
  const FileCase c = GetParam();
  const auto parsed = ParseColorFile(c.bytes);
  EXPECT_EQ(parsed.has_value(), c.usable);
  auto folder = std::make_shared<ScratchFolder>();
  folder->WriteColorFile(c.bytes);
  Screen s("", false, folder);
  EXPECT_EQ(s.session().scheme, c.usable ? *parsed : kFallbackScheme);
  EXPECT_EQ(folder->ReadColorFile(), c.bytes);  // left as it is
}

INSTANTIATE_TEST_SUITE_P(
    Files, ColorFileTest,
    ::testing::Values(FileCase{"Written", "7,0,15,0,0,7,7,0\r\n", true},
                      FileCase{"NoLineEnd", "7,0,15,0,0,7,7,0", true},
                      FileCase{"Blanks", " 7 , 0,15,0,0,7,7,0\n", true},
                      FileCase{"Fractions", "6.6,0.4,15,0,0,7,7,0\r\n", true},
                      FileCase{"BlinkingForeground", "31,0,15,0,0,7,7,0\r\n", true},
                      FileCase{"Empty", "", false}, FileCase{"Short", "15,1,15,1\r\n", false},
                      FileCase{"Text", "red,white,blue,0,0,0,0,0\r\n", false},
                      FileCase{"ForegroundTooLarge", "32,0,15,0,0,7,7,0\r\n", false},
                      FileCase{"BackgroundTooLarge", "7,16,15,0,0,7,7,0\r\n", false},
                      FileCase{"Negative", "7,-1,15,0,0,7,7,0\r\n", false},
                      FileCase{"Huge", "99999999999999999999,0,15,0,0,7,7,0\r\n", false},
                      FileCase{"EmptyField", "7,,15,0,0,7,7,0\r\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColorFile, MissingFileGivesTheRedWhiteBluePresetAndIsNotCreated) {
  Screen s("");
  EXPECT_EQ(s.session().scheme, kFallbackScheme);
  EXPECT_FALSE(std::filesystem::exists(s.folder->ColorFile()));
  EXPECT_EQ(s.At(10, 4), (Cell{')', 15, 1}));
}

TEST(ColorFile, FractionsRoundWhenTheColourIsSet) {
  auto folder = std::make_shared<ScratchFolder>();
  folder->WriteColorFile("6.6,0.4,15,0,0,7,7,0\r\n");
  Screen s("", false, folder);
  EXPECT_EQ(s.At(10, 4), (Cell{')', 7, 0}));
}

}  // namespace
}  // namespace vlx
