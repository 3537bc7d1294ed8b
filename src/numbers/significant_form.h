// Numbers written by their significant digits rather than through a fixed
// mask: in engineering form with an SI prefix (1.386 µs, 48.09 µHz), or
// fitted into a label's room (0.000001100, 1.386E-09).
#pragma once

#include <cstddef>
#include <string>

namespace vlx {

// A number of at least four significant digits and the SI prefix that keeps
// it in [1, 1000): {"1.386", "µ"} for 1.386e-6 (an ASCII "u" for micro when
// utf8 is false). Zero is {"0.000", ""}; past the largest and smallest
// prefixes the number grows beyond 1000 or shrinks below 1.
struct EngineeringForm {
  std::string number;
  std::string prefix;
};
EngineeringForm InEngineeringForm(double value, bool utf8);

// Four significant digits, without a prefix: 66.67, 13863 (every digit
// before the point stays).
std::string FourSignificantDigits(double value);

// The value with four significant digits in at most width characters:
// plain decimals where they fit (0.000001100), else E notation with as
// many digits as fit (1.386E-09), else as many decimals as fit (6.9); a
// number whose integer part alone is wider comes out whole.
std::string FittedNumber(double value, std::size_t width);

}  // namespace vlx
