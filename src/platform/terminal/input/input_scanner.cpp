// Tokenising terminal input.
#include "platform/terminal/input/input_scanner.h"

#include <algorithm>

namespace vlx {
namespace {

constexpr char kEsc = '\x1b';
constexpr char kBell = '\x07';
constexpr std::size_t kLongestDescribedKey = 16;
constexpr std::size_t kLongestControlSequence = 64;
constexpr std::size_t kLongestStringSequence = 4096;

enum class Ending { kComplete, kUnfinished, kBroken };

// Where an escape sequence at the start of bytes ends: complete (length
// bytes long), unfinished, or broken (length bytes to throw away).
struct SequenceEnd {
  Ending ending;
  std::size_t length = 0;
};

bool InRange(char c, int low, int high) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= low && byte <= high;
}

bool IsDigits(std::string_view text) {
  return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// CSI: parameter and intermediate bytes, then one final byte. The Linux
// console's function keys (ESC [ [ A) take one byte after a second '['.
// rxvt ends its shifted editing keys with '$' (ESC [ 2 $ for Shift+Insert),
// an intermediate byte elsewhere: after plain numbers it ends the key, so
// that it does not swallow the next one.
SequenceEnd ControlSequenceEnd(std::string_view bytes) {
  if (bytes.size() > 2 && bytes[2] == '[') {
    if (bytes.size() < 4) return {Ending::kUnfinished};
    return InRange(bytes[3], 0x40, 0x7e) ? SequenceEnd{Ending::kComplete, 4}
                                         : SequenceEnd{Ending::kBroken, 3};
  }
  for (std::size_t at = 2; at < bytes.size(); ++at) {
    if (at > kLongestControlSequence) return {Ending::kBroken, at};
    if (bytes[at] == '$' && at > 2 && IsDigits(bytes.substr(2, at - 2))) {
      return {Ending::kComplete, at + 1};
    }
    if (InRange(bytes[at], 0x20, 0x3f)) continue;
    if (InRange(bytes[at], 0x40, 0x7e)) return {Ending::kComplete, at + 1};
    return {Ending::kBroken, at};
  }
  return {Ending::kUnfinished};
}

// DCS, OSC, APC, PM, SOS: a string up to ST (ESC \) or BEL.
SequenceEnd StringSequenceEnd(std::string_view bytes) {
  for (std::size_t at = 2; at < bytes.size(); ++at) {
    if (bytes[at] == kBell) return {Ending::kComplete, at + 1};
    if (bytes[at] != kEsc) continue;
    if (at + 1 == bytes.size()) return {Ending::kUnfinished};
    if (bytes[at + 1] == '\\') return {Ending::kComplete, at + 2};
    return {Ending::kBroken, at};
  }
  if (bytes.size() > kLongestStringSequence) return {Ending::kBroken, bytes.size()};
  return {Ending::kUnfinished};
}

// bytes starts with ESC and one more byte that introduces a sequence.
SequenceEnd EscapeSequenceEnd(std::string_view bytes) {
  switch (bytes[1]) {
    case '[': return ControlSequenceEnd(bytes);
    case 'O':
      if (bytes.size() < 3) return {Ending::kUnfinished};
      return InRange(bytes[2], 0x20, 0x7e) ? SequenceEnd{Ending::kComplete, 3}
                                           : SequenceEnd{Ending::kBroken, 2};
    default: return StringSequenceEnd(bytes);
  }
}

bool IntroducesSequence(char c) {
  return c == '[' || c == 'O' || c == 'P' || c == ']' || c == '_' || c == '^' || c == 'X';
}

}  // namespace

void InputScanner::Feed(std::string_view bytes, std::vector<InputToken>& out) {
  held_ += bytes;
  while (!held_.empty() && TakeToken(out)) {
  }
}

void InputScanner::Flush(std::vector<InputToken>& out) {
  if (held_.size() <= 2 && !held_.empty() && held_[0] == kEsc) {
    out.push_back({InputToken::Kind::kCharacter, 27, {}});
    held_.erase(0, 1);
    Feed({}, out);
  }
  held_.clear();
  state_ = {};
}

bool InputScanner::TakeToken(std::vector<InputToken>& out) {
  return held_[0] == kEsc ? TakeEscape(out) : TakeCharacter(out);
}

bool InputScanner::TakeEscape(std::vector<InputToken>& out) {
  if (const auto [length, code] = DescribedKey(); length > 0) {
    out.push_back({InputToken::Kind::kKeyCode, static_cast<std::uint32_t>(code), {}});
    held_.erase(0, length);
    return true;
  }
  if (held_.size() < 2) return false;
  if (!IntroducesSequence(held_[1])) {  // the Esc key, or Alt with a key
    out.push_back({InputToken::Kind::kCharacter, 27, {}});
    held_.erase(0, 1);
    return true;
  }
  const SequenceEnd end = EscapeSequenceEnd(held_);
  if (end.ending == Ending::kUnfinished) return false;
  if (end.ending == Ending::kComplete) {
    out.push_back({InputToken::Kind::kSequence, 0, held_.substr(0, end.length)});
  }
  held_.erase(0, end.length);
  return true;
}

bool InputScanner::TakeCharacter(std::vector<InputToken>& out) {
  wchar_t character = 0;
  std::mbstate_t probe = state_;
  const std::size_t used = std::mbrtowc(&character, held_.data(), held_.size(), &probe);
  if (used == static_cast<std::size_t>(-2)) return false;
  if (used == static_cast<std::size_t>(-1)) {
    state_ = {};
    held_.erase(0, 1);  // not a character: dropped
    return true;
  }
  state_ = probe;
  out.push_back({InputToken::Kind::kCharacter, static_cast<std::uint32_t>(character), {}});
  held_.erase(0, used == 0 ? 1 : used);
  return true;
}

// The shortest match wins, as in curses: a longer text that merely begins
// with a key's sequence is that key and then more.
std::pair<std::size_t, int> InputScanner::DescribedKey() const {
  for (std::size_t length = 2; length <= std::min(held_.size(), kLongestDescribedKey); ++length) {
    const int code = lookup_(held_.substr(0, length));
    if (code > 0) return {length, code};
  }
  return {0, 0};
}

}  // namespace vlx
