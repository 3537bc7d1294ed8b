// Scanning terminal answers out of the input bytes.
#include "platform/terminal/terminal_replies.h"

#include <charconv>
#include <vector>

namespace vlx {
namespace {

constexpr char kEsc = '\x1b';
constexpr std::string_view kStringEnd = "\x1b\\";

// Decimal parameters separated by ';' (empty ones read as 0).
std::vector<int> Parameters(std::string_view text) {
  std::vector<int> values;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(';', start);
    const std::string_view part = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    // Stays 0 when from_chars finds no number or one too large for int, so every field keeps its
    // position: "6;;8" gives 6, 0, 8.
    int value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    values.push_back(value);
    if (end == std::string_view::npos) return values;
    start = end + 1;
  }
}

}  // namespace

std::string GraphicsQuestions() {
  // A 1 x 1 image query, the cell size (CSI 16 t), device attributes.
  return "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[16t\x1b[c";
}

void TerminalReplies::Feed(std::string_view bytes) {
  pending_ += bytes;
  while (!pending_.empty()) {
    if (pending_[0] != kEsc) {
      typed_ += pending_[0];
      pending_.erase(0, 1);
      continue;
    }
    // An unfinished sequence stays in pending_ and is tried again with the next bytes, so an
    // answer may arrive split at any point. Typed bytes behind it wait too, which keeps their
    // order.
    if (!TakeAnswer()) return;
  }
}

void TerminalReplies::Finish() {
  typed_ += pending_;
  pending_.clear();
}

bool TerminalReplies::TakeAnswer() {
  // A lone Esc may be the key or the start of an answer; only the next byte or Finish() decides.
  if (pending_.size() < 2) return false;
  if (pending_[1] == '_') {  // APC: the kitty graphics answer
    const std::size_t end = pending_.find(kStringEnd);
    if (end == std::string::npos) return false;
    const std::string_view body(pending_.data() + 2, end - 2);
    // Any other finished APC string is dropped without being counted as typed, and kitty_ stays as
    // it was.
    if (body.starts_with("G") && body.find(";OK") != std::string_view::npos) kitty_ = true;
    pending_.erase(0, end + kStringEnd.size());
    return true;
  }
  if (pending_[1] == '[') {  // CSI: device attributes or window report
    // Parameter bytes lie below 0x40, so the first byte from 0x40 to 0x7e ends the sequence.
    std::size_t end = 2;
    while (end < pending_.size() && (pending_[end] < 0x40 || pending_[end] > 0x7e)) ++end;
    if (end == pending_.size()) return false;
    const std::string_view params(pending_.data() + 2, end - 2);
    const char final_byte = pending_[end];
    if (final_byte == 'c' && params.starts_with("?")) {
      TakeDeviceAttributes(params.substr(1));
    } else if (final_byte == 't') {
      TakeWindowReport(params);
    } else {
      typed_.append(pending_, 0, end + 1);  // a key the user pressed
    }
    // Erased only now, because params is a view into pending_.
    pending_.erase(0, end + 1);
    return true;
  }
  // Only the Esc is moved. Feed looks at the next byte afresh, so in Esc Esc [ the second Esc can
  // still begin an answer.
  typed_ += pending_[0];  // Esc and whatever follows were typed
  pending_.erase(0, 1);
  return true;
}

void TerminalReplies::TakeDeviceAttributes(std::string_view params) {
  attributes_seen_ = true;
  const std::vector<int> values = Parameters(params);
  // Skips the first value, which gives the terminal's class, not a feature: "62;4;22" reports
  // sixel through its second value, while a lone "4" does not.
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (values[i] == 4) sixel_ = true;
  }
}

void TerminalReplies::TakeWindowReport(std::string_view params) {
  const std::vector<int> values = Parameters(params);
  if (values.size() == 3 && values[0] == 6 && values[1] > 0 && values[2] > 0) {
    // The report gives height before width, so "6;16;8" is stored as (8, 16).
    cell_size_ = std::make_pair(values[2], values[1]);
  }
}

}  // namespace vlx
