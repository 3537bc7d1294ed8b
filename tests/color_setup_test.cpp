/*
 * Chooses colours on the set-up screen and starts the program on colour files of many shapes,
 * checking that the session's scheme, the bytes of the file and the drawn cells agree. Each Screen
 * plays its keys against a scratch folder. A test that needs a certain file writes it before
 * making the Screen, because start-up is when the file is read. The case tables further down fix
 * which files are accepted; an unusable or missing one gives the fallback scheme and is neither
 * repaired nor created.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "case_names.h"
#include "headless_fixture.h"
#include "toolkit/color_scheme.h"

namespace vlx {
namespace {

using testing::Screen;
using testing::ScratchFolder;

// Pairs a key, in the notation of the key scripts, with the exact bytes the file must hold after
// it is pressed. PrintTo makes a failing case show its key.
struct PresetCase {
  const char* key;
  const char* file;
  friend void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.key; }
};

class ColorSetupPresetTest : public ::testing::TestWithParam<PresetCase> {};

// S opens the set-up screen from the menu and the function key picks a preset, which should save
// it and return to the menu without a further key.
TEST_P(ColorSetupPresetTest, WritesTheFileAndRedrawsTheMenuInTheNewColours) {
  const PresetCase c = GetParam();
  Screen s(std::string("S") + c.key);
  EXPECT_EQ(s.folder->ReadColorFile(), c.file);
  EXPECT_EQ(s.Text(1, 32, 16), "ELECTRONICS MENU");
  const ColorScheme& scheme = s.session().scheme;
  // The scheme stores numbers that may have fractions, while a cell holds a whole colour, so
  // ColorNumber has to be applied before comparing. Column 3 is drawn in the accent colour and
  // column 4 in the text colours.
  EXPECT_EQ(s.At(10, 3).fg, ColorNumber(scheme[Slot::AccentFg]));
  EXPECT_EQ(s.At(10, 4).bg, ColorNumber(scheme[Slot::TextBg]));
  EXPECT_EQ(s.At(1, 32).bg, ColorNumber(scheme[Slot::BarBg]));
  // Frames name the new bar colours, for front ends without colours.
  const BarColors bars = s.session().machine.CurrentFrame().bars;
  EXPECT_EQ(bars.fg, ColorNumber(scheme[Slot::BarFg]));
  EXPECT_EQ(bars.bg, ColorNumber(scheme[Slot::BarBg]));
  // Turning the session's scheme back into text must give the same bytes, so the run and the next
  // start use the same colours.
  EXPECT_EQ(ColorFileText(scheme), c.file);
  EXPECT_EQ(s.Beeps(), 0);
}

// GoogleTest allows only letters, digits and underscores in a case name, so a key such as <F1>
// cannot serve as one directly.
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
  // Whole rows are compared, padded to 80 columns, so leftovers of the menu to the right of a
  // caption would fail. The empty sixth caption demands a blank row.
  for (int row = 1; row <= 7; ++row) {
    const std::string line = lines[row - 1];
    EXPECT_EQ(s.Row(row), line + std::string(80 - line.size(), ' '));
  }
  // No colour file exists here, so the session runs on the fallback scheme, whose text is 15 on 1.
  // Finding 15 on 0 from the first caption to the far corner shows that this screen does not take
  // its colours from the scheme.
  EXPECT_EQ(s.At(1, 1), (Cell{'[', 15, 0}));
  EXPECT_EQ(s.At(25, 80), (Cell{' ', 15, 0}));
  // The cursor rests on the row below the last caption, hidden.
  EXPECT_EQ(s.CursorRow(), 8);
  EXPECT_EQ(s.CursorColumn(), 1);
  EXPECT_FALSE(s.CursorVisible());
}

TEST(ColorSetup, EscLeavesSchemeAndFileUntouched) {
  auto folder = std::make_shared<ScratchFolder>();
  // The file holds the F2 preset rather than the fallback, so a scheme that was reset instead of
  // left alone would show.
  folder->WriteColorFile("7,0,15,0,0,7,7,0\r\n");
  Screen s("S<Esc>", false, folder);
  EXPECT_EQ(folder->ReadColorFile(), "7,0,15,0,0,7,7,0\r\n");
  EXPECT_EQ(s.session().scheme, kColorPresets[1].scheme);
  EXPECT_EQ(s.Text(1, 32, 16), "ELECTRONICS MENU");
}

TEST(ColorSetup, AnotherKeyBeepsAndRedrawsTheWholeScreen) {
  // Each of the three keys after S beeps once and leaves the set-up screen in place. None of them
  // is taken as a menu item, and none causes a save.
  Screen s("SA<F5>x");
  EXPECT_EQ(s.Beeps(), 3);
  EXPECT_EQ(s.Text(7, 1, 6), "Select");
  EXPECT_FALSE(std::filesystem::exists(s.folder->ColorFile()));
}

TEST(ColorSetup, AFailedWriteBeepsKeepsTheChoiceAndShowsTheMenu) {
  // The run is put together by hand because the colour file must lie somewhere other than directly
  // in the scratch folder. All options have to be set before they are moved into the run.
  auto folder = std::make_shared<ScratchFolder>();
  HeadlessOptions options;
  options.keys = testing::Keys("S<F2>");
  options.session.show_intro = false;
  // Its folder cannot be made: a file stands where it would go.
  const std::filesystem::path blocker = folder->path() / "not-a-folder";
  // A regular file used as a parent folder makes the write fail for any user, root included, which
  // taking away permissions would not.
  std::ofstream(blocker) << "";
  options.session.color_file = blocker / "VLXCOLOR.DAT";
  HeadlessRun run(AllTopics(), std::move(options));
  run.Run();
  EXPECT_EQ(run.Beeps(), 1);
  EXPECT_EQ(run.session().scheme, kColorPresets[1].scheme);
  EXPECT_EQ(run.TextAt(1, 32, 16), "ELECTRONICS MENU");
  // The one entry left is the blocking file itself; a temporary file left behind by the failed
  // save would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder->path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(ColorSetup, WriteReplacesTheOldFileAndLeavesNoTemporaryFile) {
  auto folder = std::make_shared<ScratchFolder>();
  folder->WriteColorFile("15,0,15,0,0,15,15,0\r\n");
  Screen s("S<F3>", false, folder);
  EXPECT_EQ(folder->ReadColorFile(), "15,0,14,0,14,9,9,0\r\n");
  // Counting every entry, not just the colour file, catches a temporary file whatever its name.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder->path())) {
    ++files;
  }
  EXPECT_EQ(files, 1);
}

// The expected scheme is optional so that one table can hold both accepted and refused files. The
// bytes are a std::string because some cases are built by joining long runs of characters.
struct FileCase {
  const char* name;
  std::string bytes;
  std::optional<ColorScheme> scheme;  // what start-up takes from the file; none: unusable
  friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class ColorFileTest : public ::testing::TestWithParam<FileCase> {};

// Despite its name this also runs the usable files. Each case is checked twice: read directly,
// where a refused file gives no value, and through a whole start-up, where the fallback takes its
// place.
TEST_P(ColorFileTest, UnusableFilesGiveTheRedWhiteBluePreset) {
  const FileCase& c = GetParam();
  auto folder = std::make_shared<ScratchFolder>();
  folder->WriteColorFile(c.bytes);
  EXPECT_EQ(ReadColorFile(folder->ColorFile()), c.scheme);
  Screen s("", false, folder);
  EXPECT_EQ(s.session().scheme, c.scheme.value_or(kFallbackScheme));
  // Starting up must not rewrite the file, even one it could not use.
  EXPECT_EQ(folder->ReadColorFile(), c.bytes);  // left as it is
}

// The accepted cases that only vary separators, padding or length all spell these eight values, so
// they share one expected scheme.
constexpr ColorScheme kGray = kColorPresets[1].scheme;  // 7,0,15,0,0,7,7,0

// As much of the colour file as start-up reads; written out here so that a
// changed limit shows.
constexpr std::size_t kReadLimit = 4096;

// A field of n characters: zeros, then the digit 7.
std::string SevenIn(std::size_t n) { return std::string(n - 1, '0') + "7"; }

// One bad field spoils the whole file: nothing is taken from the good ones. A foreground may go up
// to 31, so 32 is refused, and so is a background of 16. Fractions are kept as read, 6.6 staying
// 6.6 in the scheme.
INSTANTIATE_TEST_SUITE_P(
    Files, ColorFileTest,
    ::testing::Values(FileCase{"Written", "7,0,15,0,0,7,7,0\r\n", kGray},
                      FileCase{"NoLineEnd", "7,0,15,0,0,7,7,0", kGray},
                      FileCase{"Blanks", " 7 , 0,15,0,0,7,7,0\n", kGray},
                      FileCase{"Fractions", "6.6,0.4,15,0,0,7,7,0\r\n",
                               ColorScheme{{6.6, 0.4, 15, 0, 0, 7, 7, 0}}},
                      FileCase{"BlinkingForeground", "31,0,15,0,0,7,7,0\r\n",
                               ColorScheme{{31, 0, 15, 0, 0, 7, 7, 0}}},
                      FileCase{"Empty", "", std::nullopt},
                      FileCase{"Short", "15,1,15,1\r\n", std::nullopt},
                      FileCase{"Text", "red,white,blue,0,0,0,0,0\r\n", std::nullopt},
                      FileCase{"ForegroundTooLarge", "32,0,15,0,0,7,7,0\r\n", std::nullopt},
                      FileCase{"BackgroundTooLarge", "7,16,15,0,0,7,7,0\r\n", std::nullopt},
                      FileCase{"Negative", "7,-1,15,0,0,7,7,0\r\n", std::nullopt},
                      FileCase{"Huge", "99999999999999999999,0,15,0,0,7,7,0\r\n", std::nullopt},
                      FileCase{"EmptyField", "7,,15,0,0,7,7,0\r\n", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Each value ends at a comma, a blank, a carriage return or a line feed; a
// carriage return and line feed together end it once.
INSTANTIATE_TEST_SUITE_P(
    Separators, ColorFileTest,
    ::testing::Values(FileCase{"Commas", "7,0,15,0,0,7,7,0", kGray},
                      FileCase{"BlanksAlone", "7 0 15 0 0 7 7 0", kGray},
                      FileCase{"CarriageReturns", "7\r0\r15\r0\r0\r7\r7\r0\r", kGray},
                      FileCase{"LineFeeds", "7\n0\n15\n0\n0\n7\n7\n0\n", kGray},
                      FileCase{"LineEnds", "7\r\n0\r\n15\r\n0\r\n0\r\n7\r\n7\r\n0\r\n", kGray},
                      FileCase{"Mixed", "7, 0\r15\n0 ,0\r\n7 7,0", kGray},
                      // One separator after a value: a second leaves an empty field.
                      FileCase{"TwoLineFeeds", "7\n\n0,15,0,0,7,7,0", std::nullopt},
                      FileCase{"LineFeedThenCarriageReturn", "7\n\r0,15,0,0,7,7,0", std::nullopt},
                      FileCase{"CommaThenLineEnd", "7,\r\n0,15,0,0,7,7,0", std::nullopt},
                      FileCase{"Tab", "7\t0,15,0,0,7,7,0", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A field holds at most 32 characters, sign and point included; the file is
// read as far as its first 4096 bytes.
INSTANTIATE_TEST_SUITE_P(
    Limits, ColorFileTest,
    ::testing::Values(FileCase{"LongestField", SevenIn(32) + ",0,15,0,0,7,7,0", kGray},
                      FileCase{"FieldTooLong", SevenIn(33) + ",0,15,0,0,7,7,0", std::nullopt},
                      FileCase{"LongestSignedField", "+" + SevenIn(31) + ",0,15,0,0,7,7,0", kGray},
                      FileCase{"LongestFieldWithPoint", SevenIn(30) + ".0,0,15,0,0,7,7,0", kGray},
                      FileCase{"ValuesEndAtTheReadLimit",
                               std::string(kReadLimit - 16, ' ') + "7,0,15,0,0,7,7,0",
                               kGray},
                      FileCase{"ValuesCrossTheReadLimit",
                               std::string(kReadLimit - 15, ' ') + "7,0,15,0,0,7,7,0",
                               std::nullopt},
                      FileCase{"MoreAfterTheValues",
                               "7,0,15,0,0,7,7,0\r\n" + std::string(2 * kReadLimit, 'x'),
                               kGray}),
    [](const auto& info) { return std::string(info.param.name); });

// No folder is passed, so the Screen starts in one without a colour file. Start-up must not write
// the fallback out; only a choice on the set-up screen creates the file.
TEST(ColorFile, MissingFileGivesTheRedWhiteBluePresetAndIsNotCreated) {
  Screen s("");
  EXPECT_EQ(s.session().scheme, kFallbackScheme);
  EXPECT_FALSE(std::filesystem::exists(s.folder->ColorFile()));
  // White on blue, 15 on 1, is the text pair of the fallback scheme.
  EXPECT_EQ(s.At(10, 4), (Cell{')', 15, 1}));
}

// Rounding happens on drawing, not on reading: the scheme keeps 6.6 and 0.4, and the cell shows
// them as 7 on 0. Cutting off the fraction would give 6 instead.
TEST(ColorFile, FractionsRoundWhenTheColourIsSet) {
  auto folder = std::make_shared<ScratchFolder>();
  folder->WriteColorFile("6.6,0.4,15,0,0,7,7,0\r\n");
  Screen s("", false, folder);
  EXPECT_EQ(s.At(10, 4), (Cell{')', 7, 0}));
}

}  // namespace
}  // namespace vlx
