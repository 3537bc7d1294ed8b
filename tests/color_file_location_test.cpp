// Where a terminal run keeps the colour file, for each state of the working
// folder and the environment; the configuration folder made private on the
// first write, and a folder that cannot be made leaving the write undone;
// a headless run keeping the working folder whatever the environment.
#include "toolkit/color_file_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include "headless_fixture.h"
#include "program_runner.h"
#include "toolkit/color_scheme.h"

namespace vlx {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

// The environment a case runs in; "@" in a value stands for the scratch folder.
std::map<std::string, std::string> g_variables;
const char* FakeVariable(const char* name) {
  const auto found = g_variables.find(name);
  return found == g_variables.end() ? nullptr : found->second.c_str();
}

enum class Working { kNothing, kFile, kFolder };

struct LocationCase {
  const char* name;
  Working working;        // what the working folder holds under VLXCOLOR.DAT
  const char* xdg;        // XDG_CONFIG_HOME, or nullptr for unset
  const char* home;       // HOME, or nullptr for unset
  const char* expected;   // relative to the scratch folder
  friend void PrintTo(const LocationCase& c, std::ostream* os) { *os << c.name; }
};

class ColorFileLocationTest : public ::testing::TestWithParam<LocationCase> {};

std::string InFolder(const char* value, const fs::path& folder) {
  std::string text(value);
  if (const std::size_t at = text.find('@'); at != std::string::npos) {
    text.replace(at, 1, folder.string());
  }
  return text;
}

TEST_P(ColorFileLocationTest, ChoosesTheFileARunReadsAndWrites) {
  const LocationCase& c = GetParam();
  ScratchFolder folder;
  const fs::path working = folder.path() / "work" / "VLXCOLOR.DAT";
  fs::create_directories(working.parent_path());
  if (c.working == Working::kFile) std::ofstream(working) << "15,0,15,0,0,15,15,0\r\n";
  if (c.working == Working::kFolder) fs::create_directory(working);
  g_variables.clear();
  if (c.xdg != nullptr) g_variables["XDG_CONFIG_HOME"] = InFolder(c.xdg, folder.path());
  if (c.home != nullptr) g_variables["HOME"] = InFolder(c.home, folder.path());
  EXPECT_EQ(TerminalColorFile(FakeVariable, working), folder.path() / c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColorFileLocationTest,
    ::testing::Values(
        LocationCase{"FileInTheWorkingFolder", Working::kFile, "@/xdg", "@/home",
                     "work/VLXCOLOR.DAT"},
        // An odd entry keeps the old rules: never read, never replaced.
        LocationCase{"FolderUnderTheNameInTheWorkingFolder", Working::kFolder, "@/xdg", "@/home",
                     "work/VLXCOLOR.DAT"},
        LocationCase{"ConfigurationFolderSet", Working::kNothing, "@/xdg", "@/home",
                     "xdg/voltarix/VLXCOLOR.DAT"},
        LocationCase{"ConfigurationFolderUnset", Working::kNothing, nullptr, "@/home",
                     "home/.config/voltarix/VLXCOLOR.DAT"},
        LocationCase{"ConfigurationFolderEmpty", Working::kNothing, "", "@/home",
                     "home/.config/voltarix/VLXCOLOR.DAT"},
        LocationCase{"ConfigurationFolderRelative", Working::kNothing, "xdg", "@/home",
                     "home/.config/voltarix/VLXCOLOR.DAT"},
        LocationCase{"NoHome", Working::kNothing, nullptr, nullptr, "work/VLXCOLOR.DAT"},
        LocationCase{"RelativeHome", Working::kNothing, nullptr, "home", "work/VLXCOLOR.DAT"}),
    [](const ::testing::TestParamInfo<LocationCase>& info) { return std::string(info.param.name); });

constexpr ColorScheme kGray = kColorPresets[1].scheme;

int Mode(const fs::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

TEST(ColorFileConfigurationFolder, MissingFoldersAreMadePrivateOnTheFirstWrite) {
  ScratchFolder folder;
  const fs::path home = folder.path() / "home";
  fs::create_directory(home);
  fs::permissions(home, fs::perms(0755));
  const fs::path file = home / ".config" / "voltarix" / "VLXCOLOR.DAT";
  ASSERT_TRUE(WriteColorFile(file, kGray));
  EXPECT_EQ(ReadColorFile(file), kGray);
  EXPECT_EQ(Mode(home / ".config"), 0700);
  EXPECT_EQ(Mode(home / ".config" / "voltarix"), 0700);
  EXPECT_EQ(Mode(home), 0755) << "a folder that was there keeps its mode";
}

TEST(ColorFileConfigurationFolder, AFolderThatCannotBeMadeLeavesTheWriteUndone) {
  ScratchFolder folder;
  // A home that is a file holds no folders, even for root.
  const fs::path home = folder.path() / "home";
  std::ofstream(home) << "not a folder";
  EXPECT_FALSE(WriteColorFile(home / ".config" / "voltarix" / "VLXCOLOR.DAT", kGray));
  // A home without write permission, where permissions hold (not for root).
  if (geteuid() != 0) {
    const fs::path locked = folder.path() / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms(0500));
    EXPECT_FALSE(WriteColorFile(locked / ".config" / "voltarix" / "VLXCOLOR.DAT", kGray));
    EXPECT_FALSE(fs::exists(locked / ".config"));
    fs::permissions(locked, fs::perms(0700));
  }
}

TEST(ColorFileConfigurationFolder, AHeadlessRunKeepsTheWorkingFolder) {
  ScratchFolder folder;
  const std::string config = (folder.path() / "config").string();
  const testing::ProgramOutput out = testing::RunProgram(
      folder, "--headless --skip-intro --keys 'S<F2>'",
      "XDG_CONFIG_HOME='" + config + "' HOME='" + folder.path().string() + "'");
  EXPECT_EQ(out.status, 0) << out.text;
  EXPECT_EQ(folder.ReadColorFile(), ColorFileText(kGray));
  EXPECT_FALSE(fs::exists(config));
  EXPECT_FALSE(fs::exists(folder.path() / ".config"));
}

}  // namespace
}  // namespace vlx
