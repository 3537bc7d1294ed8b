// The test a calculation holds an entry to before taking it: the screen
// beeps and asks again, voltarix calc refuses. Plain function pointers, so
// that a calculation can name its rules as constants.
#pragma once

namespace vlx {

using EntryRule = bool (*)(double value);

// The rules several calculations share.
inline bool AboveZero(double value) { return value > 0; }
inline bool FromATenthToOne(double value) { return value >= 0.1 && value <= 1; }

}  // namespace vlx
