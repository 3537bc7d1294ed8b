// Everything the terminal sends, read straight from it: typed keys, in
// typing order, and the answers to the start-up questions, which never
// reach the keys. The questions are asked once at start; their answers
// are taken in whenever they arrive. A lone Esc byte is held for the Esc
// delay, in case the rest of a key sequence follows; a key reported by
// the keyboard protocol (CSI 27 u for Esc) is complete the moment it
// arrives.
#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "platform/terminal/input/input_scanner.h"
#include "platform/terminal/input/key_reports.h"
#include "platform/terminal/input/terminal_replies.h"

namespace vlx {

class TerminalInput {
 public:
  // Reads terminal fd; a held Esc waits escape_delay_ms. Key sequences are
  // looked up in the terminal's description (curses'), or with lookup.
  TerminalInput(int fd, int escape_delay_ms, InputScanner::KeyLookup lookup = nullptr);

  // Writes the start-up questions (the graphics ones if graphics).
  void Ask(bool graphics);
  // Takes in what has arrived, without waiting.
  void ReadAvailable();
  // Waits until every answer is in or a second has passed since Ask,
  // taking in keys meanwhile; at once when nothing was asked.
  void AwaitAnswers();
  // Milliseconds until a held Esc is given up on, if one is held.
  std::optional<long> EscapeWaitMs() const;

  std::deque<LegacyInput>& keys() { return keys_; }
  const TerminalReplies& replies() const { return replies_; }

  // Takes bytes that arrived at now_ms; with no bytes, gives up on held
  // bytes whose delay has passed by now_ms.
  void Take(std::string_view bytes, long now_ms);

 private:
  // Waits up to wait_ms for bytes and takes them in; false if none came
  // (the time ran out or the terminal hung up).
  bool ReadOnce(int wait_ms);

  int fd_;
  int escape_delay_ms_;
  InputScanner scanner_;
  TerminalReplies replies_;
  std::deque<LegacyInput> keys_;
  long last_byte_ms_ = 0;
  std::optional<long> answers_due_ms_;
};

// The monotonic clock in milliseconds.
long MonotonicMs();

}  // namespace vlx
