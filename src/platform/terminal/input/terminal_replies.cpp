// Recognising the terminal's answers.
#include "platform/terminal/input/terminal_replies.h"

#include <charconv>
#include <vector>

namespace vlx {
namespace {

// Decimal parameters separated by ';' (empty ones read as 0).
std::vector<int> Parameters(std::string_view text) {
  // A value is stored before the end is checked, so the result is never empty: "" gives {0} and
  // "6;;20" gives {6, 0, 20}.
  std::vector<int> values;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(';', start);
    const std::string_view part = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    int value = 0;
    // On empty or overflowing digits from_chars leaves value alone, so it stays 0.
    std::from_chars(part.data(), part.data() + part.size(), value);
    values.push_back(value);
    if (end == std::string_view::npos) return values;
    start = end + 1;
  }
}

}  // namespace

std::string StartQuestions(bool graphics) {
  std::string questions = "\x1b[?u";  // keyboard protocol flags
  // A 1 x 1 image query, the cell size (CSI 16 t).
  if (graphics) questions += "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[16t";
  return questions + "\x1b[c";
}

bool TerminalReplies::Take(std::string_view sequence) {
  if (sequence.starts_with("\x1b_")) {  // APC: the kitty graphics answer
    if (!sequence.starts_with("\x1b_G")) return false;
    // A graphics answer without OK is still taken, which keeps it from being decoded as a key.
    if (sequence.find(";OK") != std::string_view::npos) kitty_ = true;
    return true;
  }
  // The length check also keeps size() - 3 from wrapping around for a bare ESC [.
  if (!sequence.starts_with("\x1b[") || sequence.size() < 3) return false;
  const std::string_view params = sequence.substr(2, sequence.size() - 3);
  switch (sequence.back()) {
    case 'c':
      if (!params.starts_with("?")) return false;
      TakeDeviceAttributes(params.substr(1));
      return true;
    case 'u':
      if (!params.starts_with("?")) return false;  // a key report
      keyboard_protocol_ = true;
      return true;
    case 't':
      TakeWindowReport(params);
      return true;
    default: return false;
  }
}

void TerminalReplies::TakeDeviceAttributes(std::string_view params) {
  attributes_seen_ = true;
  const std::vector<int> values = Parameters(params);
  // The first value is the terminal's class, not a feature, so it is skipped: ?62;4;22 turns sixel
  // on, but ?4 alone does not.
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (values[i] == 4) sixel_ = true;
  }
}

void TerminalReplies::TakeWindowReport(std::string_view params) {
  const std::vector<int> values = Parameters(params);
  if (values.size() == 3 && values[0] == 6 && values[1] > 0 && values[2] > 0) {
    // The report puts height before width: CSI 6 ; 20 ; 10 t is stored as (10, 20).
    cell_size_ = std::make_pair(values[2], values[1]);
  }
}

}  // namespace vlx
