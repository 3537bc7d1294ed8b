// Turning typed text into a number. Whatever the text, the result is a
// finite double; a text that does not begin with a number gives 0, the
// value every prompt treats as "left out".
#pragma once

#include <string_view>

namespace vlx {

// The number the text begins with, after leading blanks, tabs and line
// feeds: decimal with optional sign, point and E/D exponent, or &H (hex),
// &B (binary), &O/&Q/& followed by digits (octal). Reading stops at the
// first character that cannot continue the number. No digit, or a value
// out of range (beyond a double, or a based number beyond 64 bits), gives 0.
double ParseNumber(std::string_view text);

}  // namespace vlx
