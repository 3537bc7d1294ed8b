// Reading pasted bytes in one go.
#include "platform/terminal/pasted_bytes.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cwchar>

#include "platform/terminal/typed_bytes.h"

namespace vlx {
namespace {

// Fewer waiting bytes than this are typed keys: curses reads them.
constexpr int kPasteBytes = 64;

int BytesWaiting(int fd) {
  int waiting = 0;
  return ioctl(fd, FIONREAD, &waiting) == 0 ? waiting : 0;
}

// Appends what waits on fd; false if nothing could be read.
bool AppendWaiting(int fd, std::string& bytes) {
  const std::size_t had = bytes.size();
  bytes.resize(had + static_cast<std::size_t>(BytesWaiting(fd)));
  const ssize_t got = read(fd, bytes.data() + had, bytes.size() - had);
  bytes.resize(had + static_cast<std::size_t>(got > 0 ? got : 0));
  return got > 0;
}

}  // namespace

std::size_t CompletePrefix(std::string_view bytes) {
  const std::size_t last_escape = bytes.rfind('\x1b');
  if (last_escape != std::string_view::npos && bytes.size() - last_escape <= kLongestKeySequence &&
      KeySequenceAt(bytes.substr(last_escape)).first == 0) {
    bytes = bytes.substr(0, last_escape);
  }
  std::mbstate_t state{};
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t used = std::mbrtowc(nullptr, bytes.data() + at, bytes.size() - at, &state);
    if (used == static_cast<std::size_t>(-2)) return at;  // the rest is still coming
    if (used == static_cast<std::size_t>(-1)) state = {};
    at += used == 0 || used == static_cast<std::size_t>(-1) ? 1 : used;
  }
  return bytes.size();
}

std::string ReadPastedBytes(int fd) {
  std::string bytes;
  if (BytesWaiting(fd) < kPasteBytes) return bytes;
  while (AppendWaiting(fd, bytes) && CompletePrefix(bytes) < bytes.size()) {
    pollfd in{fd, POLLIN, 0};
    if (poll(&in, 1, get_escdelay()) <= 0) break;  // taken as it is, as curses would
  }
  return bytes;
}

}  // namespace vlx
