// Whatever stands under the colour file's name, start-up reaches the menu
// without waiting, and a save replaces only a regular file or nothing:
// anything else, and any failed write, gives one beep, keeps the chosen
// colours for the run and leaves the folder as it was. A replaced file
// keeps its permissions and owner.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "headless_fixture.h"
#include "program_runner.h"
#include "pty_harness.h"
#include "toolkit/color_scheme.h"

namespace vlx {
namespace {

namespace fs = std::filesystem;
using Output = testing::ProgramOutput;
using testing::RunProgram;
using testing::Screen;
using testing::ScratchFolder;

// Ends the program after ten seconds should it wait on the entry; the
// runner already gives it no controlling terminal, so /dev/tty leads nowhere.
constexpr const char* kBoundedWithoutTerminal = "timeout 10";

ColorScheme SchemeOf(const nlohmann::json& dump) {
  ColorScheme scheme;
  for (std::size_t i = 0; i < kSlotNames.size(); ++i) {
    scheme.values[i] = dump["scheme"][std::string(kSlotNames[i])].get<double>();
  }
  return scheme;
}

// The folder's entries, each with its file type (and a link's target).
std::string FolderListing(const fs::path& folder) {
  std::string listing;
  for (const auto& entry : fs::directory_iterator(folder)) {
    listing += entry.path().filename().string() + ":" +
               std::to_string(static_cast<int>(entry.symlink_status().type()));
    if (entry.is_symlink()) listing += "->" + fs::read_symlink(entry.path()).string();
    listing += "\n";
  }
  return listing;
}

struct EntryCase {
  const char* name;
  // Makes the entry at the colour file's path; terminal is a pty slave.
  std::function<void(const fs::path&, const std::string& terminal)> make;
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class ColorFileEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ColorFileEntryTest, StartsWithTheFallbackAndASaveBeepsAndLeavesItAlone) {
  ScratchFolder folder;
  PtyHarness pty(25, 80);
  ASSERT_TRUE(pty.ok());
  GetParam().make(folder.ColorFile(), ttyname(pty.slave()));
  const std::string listing = FolderListing(folder.path());

  const Output start = RunProgram(folder, "--headless --skip-intro --dump json",
                                  kBoundedWithoutTerminal);
  ASSERT_EQ(start.status, 0) << start.text;
  const auto started = nlohmann::json::parse(start.text);
  EXPECT_EQ(started["text"][0].get<std::string>().substr(31, 16), "ELECTRONICS MENU");
  EXPECT_EQ(SchemeOf(started), kFallbackScheme);

  const Output save = RunProgram(folder, "--headless --skip-intro --keys 'S<F2>' --dump json",
                                 kBoundedWithoutTerminal);
  ASSERT_EQ(save.status, 0) << save.text;
  const auto saved = nlohmann::json::parse(save.text);
  EXPECT_EQ(saved["beeps"], 1);
  EXPECT_EQ(SchemeOf(saved), kColorPresets[1].scheme);
  EXPECT_EQ(FolderListing(folder.path()), listing);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ColorFileEntryTest,
    ::testing::Values(
        EntryCase{"Fifo", [](const fs::path& p, const std::string&) { mkfifo(p.c_str(), 0644); }},
        EntryCase{"Folder", [](const fs::path& p, const std::string&) { fs::create_directory(p); }},
        EntryCase{"DanglingLink",
                  [](const fs::path& p, const std::string&) {
                    fs::create_symlink("no-such-file", p);
                  }},
        EntryCase{"LinkToNull",
                  [](const fs::path& p, const std::string&) { fs::create_symlink("/dev/null", p); }},
        EntryCase{"LinkToZero",
                  [](const fs::path& p, const std::string&) { fs::create_symlink("/dev/zero", p); }},
        EntryCase{"LinkToTheTerminal",
                  [](const fs::path& p, const std::string&) { fs::create_symlink("/dev/tty", p); }},
        EntryCase{"LinkToAPseudoTerminal",
                  [](const fs::path& p, const std::string& terminal) {
                    fs::create_symlink(terminal, p);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Under a file size limit of 0 the save fails with EFBIG instead of the
// signal that would end the program.
TEST(ColorFileSizeLimit, ASaveBeepsKeepsTheColoursAndLeavesNoTemporaryFile) {
  for (const bool existing : {false, true}) {
    ScratchFolder folder;
    const std::string black_white = "15,0,15,0,0,15,15,0\r\n";
    if (existing) folder.WriteColorFile(black_white);
    const Output out = RunProgram(folder, "--headless --skip-intro --keys 'S<F2>' --dump json",
                                  "ulimit -f 0 &&");
    ASSERT_EQ(out.status, 0) << out.text;
    const auto dump = nlohmann::json::parse(out.text);
    EXPECT_EQ(dump["beeps"], 1);
    EXPECT_EQ(SchemeOf(dump), kColorPresets[1].scheme);
    EXPECT_EQ(FolderListing(folder.path()), existing ? "VLXCOLOR.DAT:1\n" : "");
    if (existing) {
      EXPECT_EQ(folder.ReadColorFile(), black_white);
    }
  }
}

mode_t ModeOf(const fs::path& path) {
  struct stat info{};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(ColorFileMode, AReplacedFileKeepsItsPermissions) {
  for (const mode_t mode : {0600, 0640, 0444}) {
    auto folder = std::make_shared<ScratchFolder>();
    folder->WriteColorFile("15,0,15,0,0,15,15,0\r\n");
    chmod(folder->ColorFile().c_str(), mode);
    Screen s("S<F2>", false, folder);
    EXPECT_EQ(s.Beeps(), 0);
    EXPECT_EQ(folder->ReadColorFile(), "7,0,15,0,0,7,7,0\r\n");
    EXPECT_EQ(ModeOf(folder->ColorFile()), mode) << std::oct << mode;
  }
}

TEST(ColorFileMode, ANewFileIs0644LessTheUmask) {
  for (const mode_t mask : {022, 027, 077}) {
    const mode_t before = umask(mask);
    Screen s("S<F2>");
    umask(before);
    EXPECT_EQ(ModeOf(s.folder->ColorFile()), 0644 & ~mask) << std::oct << mask;
  }
}

TEST(ColorFileMode, AReplacedFileKeepsItsOwnerWhereThatMayBeSet) {
  if (geteuid() != 0) GTEST_SKIP() << "only a privileged user may give a file away";
  auto folder = std::make_shared<ScratchFolder>();
  folder->WriteColorFile("15,0,15,0,0,15,15,0\r\n");
  ASSERT_EQ(chown(folder->ColorFile().c_str(), 4321, 8765), 0);
  Screen s("S<F2>", false, folder);
  struct stat info{};
  ASSERT_EQ(stat(folder->ColorFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 8765u);
  EXPECT_EQ(folder->ReadColorFile(), "7,0,15,0,0,7,7,0\r\n");
}

}  // namespace
}  // namespace vlx
