// Raw writes to the terminal.
#include "platform/terminal/output/terminal_write.h"

#include <unistd.h>

#include <cerrno>

namespace vlx {

bool WriteFully(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take only part of the bytes: after 4 of 10, the next call offers the last 6.
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // A return of 0 also ends here, so the loop cannot spin.
      return false;
    }
  }
  return true;
}

}  // namespace vlx
