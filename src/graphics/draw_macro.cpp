#include "graphics/draw_macro.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace vlx {
namespace {

constexpr std::int64_t kLargestNumber = INT_MAX;

struct Direction {
  char letter;
  int dx;
  int dy;
};

constexpr Direction kDirections[] = {
    {'U', 0, -1}, {'D', 0, 1},  {'L', -1, 0}, {'R', 1, 0},
    {'E', 1, -1}, {'F', 1, 1},  {'G', -1, 1}, {'H', -1, -1},
};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

const Direction* DirectionFor(char letter) {
  for (const Direction& d : kDirections) {
    if (d.letter == letter) return &d;
  }
  return nullptr;
}

// A number as written after a command: its value and whether it had a sign.
struct Number {
  std::int64_t value = 0;
  bool present = false;
  bool has_sign = false;
};

// Reads a macro one character or number at a time.
class MacroReader {
 public:
  explicit MacroReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ >= text_.size(); }
  char Take() { return Upper(text_[at_++]); }

  // Consumes c (after blanks) when it comes next.
  bool Skip(char c) {
    SkipBlanks();
    if (AtEnd() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  // An optional sign followed by decimal digits; the value saturates.
  Number Read(bool allow_sign) {
    SkipBlanks();
    Number number;
    bool negative = false;
    if (allow_sign && !AtEnd() && (text_[at_] == '+' || text_[at_] == '-')) {
      number.has_sign = true;
      negative = text_[at_++] == '-';
    }
    while (!AtEnd() && IsDigit(text_[at_])) {
      number.present = true;
      number.value = std::min(kLargestNumber, number.value * 10 + (text_[at_++] - '0'));
    }
    if (negative) number.value = -number.value;
    return number;
  }

 private:
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[at_])) ++at_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

int ClampToInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

PenPosition Offset(PenPosition pen, std::int64_t dx, std::int64_t dy) {
  return {ClampToInt(pen.x + dx), ClampToInt(pen.y + dy)};
}

// The target of a direction command whose letter has just been read.
PenPosition StepTarget(MacroReader& reader, PenPosition pen, const Direction& direction) {
  const Number count = reader.Read(false);
  const std::int64_t n = count.present ? count.value : 1;
  return Offset(pen, direction.dx * n, direction.dy * n);
}

// The target of an "M" command whose letter has just been read.
PenPosition MoveTarget(MacroReader& reader, PenPosition pen) {
  const Number x = reader.Read(true);
  reader.Skip(',');
  const Number y = reader.Read(true);
  if (x.has_sign) return Offset(pen, x.value, y.value);
  return {ClampToInt(x.value), ClampToInt(y.value)};
}

}  // namespace

PenPosition FollowDrawMacro(std::string_view macro, PenPosition pen,
                            const std::function<void(PenPosition from, PenPosition to)>& draw) {
  MacroReader reader(macro);
  bool blank_move = false;
  while (!reader.AtEnd()) {
    const char command = reader.Take();
    std::optional<PenPosition> target;
    if (const Direction* direction = DirectionFor(command)) {
      target = StepTarget(reader, pen, *direction);
    } else if (command == 'M') {
      target = MoveTarget(reader, pen);
    } else if (command == 'B') {
      blank_move = true;
    }
    // Everything else, separators included, is passed over.
    if (!target) continue;
    if (!blank_move) draw(pen, *target);
    pen = *target;
    blank_move = false;
  }
  return pen;
}

}  // namespace vlx
