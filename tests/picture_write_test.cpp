// A picture that cannot be written in full (a file size limit, a full or
// read-only file system) is status 2 and one line, leaves an old picture as
// it was and no temporary file; a written one keeps the old file's mode.
// Both ways of writing one are checked: `draw` and a headless run.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "program_runner.h"

namespace vlx {
namespace {

namespace fs = std::filesystem;
using testing::RunProgram;
using testing::ScratchFolder;

// Short text that is not a PNG, so a comparison tells at once whether the old file was touched.
const char* const kOld = "old picture\n";

// Each args must end with pic.png and name it only there, because the pipe and device test cuts
// the text at that name and appends another target.
struct Writer {
  const char* name;
  const char* args;  // writes the delta-wye bank to pic.png
};
const Writer kWriters[] = {
    {"draw", "draw delta-wye --png pic.png"},
    {"headless", "--headless --skip-intro --keys '<Esc>O' --png pic.png"},
};

// Reads through a symbolic link, and gives an empty string for a file that cannot be opened.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Puts a blank after every name, so an empty folder gives an empty string and a leftover temporary
// file shows up in the comparison.
std::string Names(const fs::path& folder) {
  std::string names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names += entry.path().filename().string() + " ";
  }
  return names;
}

// The mask drops the file type and keeps the permission and special bits. The zeroed struct makes
// the result 0 when stat fails.
mode_t ModeOf(const fs::path& path) {
  struct stat info{};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

void ExpectRefusedWithTheOldPictureKept(const testing::ProgramOutput& out, const fs::path& folder,
                                        const std::string& extra_names = "") {
  EXPECT_EQ(out.status, 2);
  EXPECT_NE(out.text.find("cannot write PNG file pic.png\n"), std::string::npos) << out.text;
  // The first newline must also be the last character, which means the output is exactly one line.
  EXPECT_EQ(out.text.find('\n'), out.text.size() - 1) << out.text;
  EXPECT_EQ(Contents(folder / "pic.png"), kOld);
  EXPECT_EQ(ModeOf(folder / "pic.png"), 0640u);
  EXPECT_EQ(Names(folder), extra_names + "pic.png ");
}

// A tmpfs of `kilobytes` mounted on a scratch folder; ok() is false where
// this process may not mount one.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(int kilobytes) {
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    // Mounting usually needs privileges. On failure mounted_ stays false, and the tests skip with
    // the reason still in errno.
    mounted_ = mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  // Runs before folder_ is destroyed, so the mount is gone when the scratch folder's own cleanup
  // starts. MNT_DETACH lets the unmount succeed even while something still uses it.
  ~SmallFileSystem() {
    if (mounted_) umount2(folder_.path().c_str(), MNT_DETACH);
  }
  bool ok() const { return mounted_; }
  bool MakeReadOnly() {
    return mount(nullptr, folder_.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  const ScratchFolder& folder() const { return folder_; }

 private:
  ScratchFolder folder_;
  bool mounted_ = false;
};

// The temporary stream closes at the end of its statement, so the text is on file before the mode
// changes. An explicit chmod makes the mode 0640 whatever the umask.
void WriteOldPicture(const fs::path& folder) {
  std::ofstream(folder / "pic.png", std::ios::binary) << kOld;
  chmod((folder / "pic.png").c_str(), 0640);
}

// Fills the file system holding folder with a file named fill.
void Fill(const fs::path& folder) {
  // Each block is flushed at once, so running out of space sets the stream's error state and the
  // next write ends the loop.
  std::ofstream fill(folder / "fill", std::ios::binary);
  const std::string block(1024, 'x');
  while (fill.write(block.data(), block.size())) fill.flush();
}

class PictureWrite : public ::testing::TestWithParam<Writer> {};

// A PNG file has the letters PNG as its second to fourth bytes, which is enough to tell the new
// picture from the old text.
TEST_P(PictureWrite, ReplacesAnOldPictureAndKeepsItsMode) {
  ScratchFolder folder;
  WriteOldPicture(folder.path());
  const auto out = RunProgram(folder, GetParam().args);
  ASSERT_EQ(out.status, 0) << out.text;
  EXPECT_EQ(Contents(folder.path() / "pic.png").substr(1, 3), "PNG");
  EXPECT_EQ(ModeOf(folder.path() / "pic.png"), 0640u);
  EXPECT_EQ(Names(folder.path()), "pic.png ");
}

TEST_P(PictureWrite, AFileSizeLimitLeavesTheOldPicture) {
  ScratchFolder folder;
  WriteOldPicture(folder.path());
  // The limit is set in the shell command that starts the program, so this process can still write
  // its own files.
  ExpectRefusedWithTheOldPictureKept(RunProgram(folder, GetParam().args, "ulimit -f 1 &&"),
                                     folder.path());
}

TEST_P(PictureWrite, AFullFileSystemLeavesTheOldPicture) {
  SmallFileSystem small(64);
  if (!small.ok()) GTEST_SKIP() << "no tmpfs may be mounted here: " << std::strerror(errno);
  const fs::path& folder = small.folder().path();
  WriteOldPicture(folder);
  // The old picture has to be written first; afterwards there is no room left for it.
  Fill(folder);
  ExpectRefusedWithTheOldPictureKept(RunProgram(small.folder(), GetParam().args), folder,
                                     "fill ");
}

TEST_P(PictureWrite, AReadOnlyFolderLeavesTheOldPicture) {
  SmallFileSystem small(64);
  if (!small.ok()) GTEST_SKIP() << "no tmpfs may be mounted here: " << std::strerror(errno);
  WriteOldPicture(small.folder().path());
  // Comes after the old picture is written, since nothing can be created once the mount is
  // read-only.
  ASSERT_TRUE(small.MakeReadOnly()) << std::strerror(errno);
  ExpectRefusedWithTheOldPictureKept(RunProgram(small.folder(), GetParam().args),
                                     small.folder().path());
}

// A picture written through a link must land in the file the link points to, without replacing the
// link by a plain file.
TEST_P(PictureWrite, ALinkStaysALinkAndADanglingOneIsLeftAlone) {
  ScratchFolder folder;
  fs::create_directory(folder.path() / "pictures");
  WriteOldPicture(folder.path() / "pictures");
  fs::create_symlink("pictures/pic.png", folder.path() / "pic.png");
  ASSERT_EQ(RunProgram(folder, GetParam().args).status, 0);
  EXPECT_TRUE(fs::is_symlink(folder.path() / "pic.png"));
  EXPECT_EQ(Contents(folder.path() / "pictures" / "pic.png").substr(1, 3), "PNG");

  // With its target gone the link dangles. The program must then fail, neither creating the target
  // nor removing the link.
  fs::remove(folder.path() / "pictures" / "pic.png");
  EXPECT_EQ(RunProgram(folder, GetParam().args).status, 2);
  EXPECT_EQ(Names(folder.path() / "pictures"), "");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "pic.png"));
}

TEST_P(PictureWrite, APipeOrADeviceIsWrittenStraight) {
  ScratchFolder folder;
  const std::string args = GetParam().args;
  const std::string to_null = args.substr(0, args.find("pic.png")) + "/dev/null";
  EXPECT_EQ(RunProgram(folder, to_null).status, 0);
  // The shell applies redirections from left to right: descriptor 3 takes over the captured output
  // first, and only then does standard output go to /dev/null. The captured text therefore begins
  // with the picture's bytes. In the other order the picture would be lost too.
  const std::string to_pipe = args.substr(0, args.find("pic.png")) + "/dev/fd/3 3>&1 >/dev/null";
  const auto piped = RunProgram(folder, to_pipe);
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(piped.text.substr(1, 3), "PNG");
  // Writing to a pipe or device must leave no file behind in the working folder, not even a
  // temporary one.
  EXPECT_EQ(Names(folder.path()), "");
}

INSTANTIATE_TEST_SUITE_P(Writers, PictureWrite, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vlx
