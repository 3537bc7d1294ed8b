// Start-up detection of kitty graphics and sixel support.
#include "platform/terminal/graphics_detection.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "platform/terminal/terminal_replies.h"
#include "platform/terminal/terminal_write.h"

namespace vlx {
namespace {

constexpr int kAnswerWaitMs = 1000;
constexpr std::pair<int, int> kUsualCell{8, 16};

long MillisecondsNow() {
  // The monotonic clock keeps a change of the system time from stretching or cutting the wait.
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1'000'000L;
}

}  // namespace

GraphicsSupport DetectGraphics(int fd) {
  TerminalReplies replies;
  if (WriteFully(fd, GraphicsQuestions())) {
    // One fixed deadline for all the answers, so bytes that trickle in cannot prolong the wait.
    const long deadline = MillisecondsNow() + kAnswerWaitMs;
    while (!replies.complete()) {
      const long left = deadline - MillisecondsNow();
      if (left <= 0) break;
      pollfd in{fd, POLLIN, 0};
      // A timeout or an interrupted poll goes back to the deadline test, which decides whether to
      // stop.
      if (poll(&in, 1, static_cast<int>(left)) <= 0) continue;
      char buffer[256];
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      replies.Feed({buffer, static_cast<std::size_t>(n)});
    }
  }
  // Runs on each path, also when the questions could not be written or the answers stopped
  // halfway.
  replies.Finish();
  // A terminal that printed a question instead of reading it has junk on
  // the screen: the first refresh clears it.
  clearok(curscr, TRUE);
  return {replies.kitty(), replies.sixel(), replies.cell_size(), replies.typed()};
}

std::pair<int, int> CellPixels(int fd, const std::optional<std::pair<int, int>>& detected) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_xpixel > 0 && size.ws_ypixel > 0 &&
      size.ws_col > 0 && size.ws_row > 0) {
    // A window 800 pixels wide with 80 columns gives cells 10 wide; the division drops any
    // remainder.
    return {size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
  }
  // Many terminals report zero pixels here, which the tests above treat as no answer.
  return detected.value_or(kUsualCell);
}

}  // namespace vlx
