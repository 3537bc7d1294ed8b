// Turning numbers into the texts the screens show: the plain form and the
// numeric output masks such as "Amps= #####.####". Both work on the number
// written with 16 significant digits, so what is rounded is the decimal
// text the user would read, not the binary value behind it.
#pragma once

#include <string>
#include <string_view>

namespace vlx {

// Shown in place of a result that has no value (a division by zero, an
// infinite or not-a-number result), so no screen ever shows "inf" or "nan".
inline constexpr std::string_view kUndefinedText = "undefined";

// Sign column (blank or "-"), up to 16 significant digits without trailing
// zeros or a leading "0" before the point, and one trailing blank, e.g.
// " 20 ", "-3.25 ", " .5 ". Beyond 17 integer digits or 16 zeros after the
// point the digits are written as " 1.5E+18 ". Non-finite values give
// kUndefinedText.
std::string FormatPlain(double value);

// The mask's literal prefix, its numeric field filled with the value and
// its literal suffix. The field starts at the first "#" (or a "." directly
// before one) and runs over "#", "," and "."; a value too wide for it is
// shown as "%" and its plain form. Non-finite values give kUndefinedText in
// place of the field; a mask without a field is followed by the plain form.
std::string FormatWithMask(std::string_view mask, double value);

// What FormatWithMask shows between the mask's literal parts, without the
// blanks that pad the field: "2.8900" for "RA= ########.####", "%123456.7"
// for an overflow, "undefined"; for a mask without a field, the plain form
// without its blanks.
std::string ShownText(std::string_view mask, double value);

}  // namespace vlx
