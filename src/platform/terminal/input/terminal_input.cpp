// Reading keys and answers from the terminal.
#include "platform/terminal/input/terminal_input.h"

#include <curses.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/terminal/output/terminal_write.h"

namespace vlx {
namespace {

// Bytes take one path: ReadOnce polls and reads them, Take feeds them to the scanner, and the
// resulting tokens end as queued keys or recorded answers. Ask sets the deadline that AwaitAnswers
// waits for and then clears. Take and EscapeWaitMs both measure the Esc delay from the time of the
// last byte.
constexpr long kAnswerWaitMs = 1000;

int DescribedKeyCode(const std::string& bytes) { return key_defined(bytes.c_str()); }

}  // namespace

long MonotonicMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1'000'000L;
}

TerminalInput::TerminalInput(int fd, int escape_delay_ms, InputScanner::KeyLookup lookup)
    : fd_(fd),
      escape_delay_ms_(escape_delay_ms),
      scanner_(lookup != nullptr ? lookup : DescribedKeyCode) {}

void TerminalInput::Ask(bool graphics) {
  // A failed write leaves the deadline unset, so AwaitAnswers does not wait for answers to
  // questions that were not fully sent.
  if (!WriteFully(fd_, StartQuestions(graphics))) return;
  answers_due_ms_ = MonotonicMs() + kAnswerWaitMs;
  // A terminal that printed a question instead of reading it has junk on
  // the screen: the first refresh clears it.
  clearok(curscr, TRUE);
}

void TerminalInput::ReadAvailable() {
  while (ReadOnce(0)) {
  }
  // A call without bytes flushes a held Esc whose delay has run out, which reading alone would not
  // do.
  Take({}, MonotonicMs());
}

void TerminalInput::AwaitAnswers() {
  if (!answers_due_ms_) return;
  while (!replies_.complete()) {
    // Worked out anew on each pass, so a key or signal that ends the poll early does not extend
    // the wait: 300 ms after Ask, 700 are left.
    const long left = *answers_due_ms_ - MonotonicMs();
    if (left <= 0 || !ReadOnce(static_cast<int>(left))) break;
  }
  answers_due_ms_.reset();
}

std::optional<long> TerminalInput::EscapeWaitMs() const {
  if (!scanner_.holding()) return std::nullopt;
  const long left = last_byte_ms_ + escape_delay_ms_ - MonotonicMs();
  // Never negative, since poll takes a negative timeout as no limit.
  return left > 0 ? left : 0;
}

void TerminalInput::Take(std::string_view bytes, long now_ms) {
  std::vector<InputToken> tokens;
  if (!bytes.empty()) {
    last_byte_ms_ = now_ms;
    scanner_.Feed(bytes, tokens);
  } else if (scanner_.holding() && now_ms - last_byte_ms_ >= escape_delay_ms_) {
    scanner_.Flush(tokens);
  }
  for (const InputToken& token : tokens) {
    switch (token.kind) {
      case InputToken::Kind::kCharacter: keys_.push_back({false, token.value}); break;
      case InputToken::Kind::kKeyCode: keys_.push_back({true, token.value}); break;
      case InputToken::Kind::kSequence:
        // Answers are tried first, so one that is taken never reaches the key decoder.
        if (replies_.Take(token.bytes)) break;
        for (const LegacyInput& key : DecodeKeyReport(token.bytes)) keys_.push_back(key);
        break;
    }
  }
}

bool TerminalInput::ReadOnce(int wait_ms) {
  pollfd in{fd_, POLLIN, 0};
  const int ready = poll(&in, 1, wait_ms);
  if (ready < 0) return errno == EINTR;  // a signal came: wait again
  if (ready == 0 || (in.revents & POLLIN) == 0) return false;
  char buffer[512];
  const ssize_t n = read(fd_, buffer, sizeof buffer);
  if (n <= 0) return false;
  Take({buffer, static_cast<std::size_t>(n)}, MonotonicMs());
  return true;
}

}  // namespace vlx
