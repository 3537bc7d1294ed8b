#include "toolkit/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace vlx {
namespace {

// Reads until the end of fd or max_bytes; nothing on a read error.
std::optional<std::string> ReadUpTo(int fd, std::size_t max_bytes) {
  std::string text(max_bytes, '\0');
  std::size_t length = 0;
  while (length < max_bytes) {
    const ssize_t n = read(fd, text.data() + length, max_bytes - length);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    length += static_cast<std::size_t>(n);
  }
  text.resize(length);
  return text;
}

// The mode open() would give a new 0644 file. The umask can only be read
// by setting it, so it is set back at once (the program has one thread).
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0644 & ~mask;
}

// Gives fd the owner and group of the file it replaces, as far as this
// process may: without the right to give files away the group alone may
// still be set, and otherwise the file stays ours.
void TakeOwnerOf(int fd, const struct stat& old) {
  if (fchown(fd, old.st_uid, old.st_gid) != 0) {
    [[maybe_unused]] const int ignored = fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
}

// Makes the rename in folder durable. Best effort: the file is already in
// place, and some file systems cannot sync a folder at all.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                           std::size_t max_bytes) {
  // Looked at before opening: opening a device or a terminal can have
  // effects of its own, and opening a FIFO waits for a writer.
  struct stat info{};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // Checked again on what was opened: the name may have changed meanwhile.
  std::optional<std::string> text;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) text = ReadUpTo(fd, max_bytes);
  close(fd);
  return text;
}

bool ReplaceRegularFile(const std::filesystem::path& path, std::string_view contents) {
  struct stat old{};
  const bool replacing = stat(path.c_str(), &old) == 0;
  // Only a regular file, or nothing at all, may stand under the name.
  if (replacing ? !S_ISREG(old.st_mode) : errno != ENOENT) return false;
  std::string temp = (path.parent_path() / (path.filename().string() + ".XXXXXX")).string();
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // A short write (a full disk, a file size limit) counts as a failure.
  bool ok = write(fd, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size());
  if (replacing) TakeOwnerOf(fd, old);
  // After the owner: changing it may clear permission bits.
  ok = fchmod(fd, replacing ? (old.st_mode & 0777) : NewFileMode()) == 0 && ok;
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

}  // namespace vlx
