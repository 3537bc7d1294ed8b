// The rule a calculation holds an entry to before taking it, with the words
// that say it: the screen beeps and asks again, voltarix calc refuses with
// "volts must be above 0".
#pragma once

#include <string_view>

namespace vlx {

struct EntryRule {
  bool (*accepts)(double value);
  std::string_view words;

  bool operator()(double value) const { return accepts(value); }
};

inline bool IsAboveZero(double value) { return value > 0; }
inline bool IsFromATenthToOne(double value) { return value >= 0.1 && value <= 1; }

// The rules several calculations share.
inline constexpr EntryRule kAboveZero = {IsAboveZero, "above 0"};
inline constexpr EntryRule kFromATenthToOne = {IsFromATenthToOne, "from 0.1 to 1"};

}  // namespace vlx
