#include "toolkit/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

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

// Writes all of contents to fd. A short write (a full disk, a file size
// limit) is tried again, and the second try then reports why.
bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t n = write(fd, contents.data(), contents.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes contents to the FIFO or character device at path, in place.
bool WriteToStream(const std::filesystem::path& path, std::string_view contents) {
  const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, contents);
  return close(fd) == 0 && ok;
}

// The name to replace: path itself, or where a link at path to a regular
// file leads (so that the link stays a link); nothing for a dangling link
// or a loop, which are left as they are.
std::optional<std::filesystem::path> Target(const std::filesystem::path& path) {
  struct stat entry{};
  if (lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return path;
  if (stat(path.c_str(), &entry) != 0) return std::nullopt;
  if (!S_ISREG(entry.st_mode)) return path;
  char* resolved = realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return std::nullopt;
  std::filesystem::path target(resolved);
  std::free(resolved);
  return target;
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

bool ReplaceRegularFile(const std::filesystem::path& path, std::string_view contents,
                        OtherEntry other) {
  const std::optional<std::filesystem::path> target = Target(path);
  if (!target) return false;
  struct stat old{};
  const bool replacing = stat(target->c_str(), &old) == 0;
  if (!replacing && errno != ENOENT) return false;
  if (replacing && !S_ISREG(old.st_mode)) {
    const bool stream = S_ISFIFO(old.st_mode) || S_ISCHR(old.st_mode);
    return other == OtherEntry::StreamWritten && stream && WriteToStream(*target, contents);
  }
  std::string temp = (target->parent_path() / (target->filename().string() + ".XXXXXX")).string();
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, contents);
  if (replacing) TakeOwnerOf(fd, old);
  // After the owner: changing it may clear permission bits.
  ok = fchmod(fd, replacing ? (old.st_mode & 0777) : NewFileMode()) == 0 && ok;
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), target->c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  SyncFolder(target->parent_path());
  return true;
}

}  // namespace vlx
