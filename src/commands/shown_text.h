// A result's text as its screen shows it, without the mask's literal
// parts and the blanks that pad its field.
#pragma once

#include <string>
#include <string_view>

namespace vlx {

// FormatWithMask(mask, value) with the text before and after the numeric
// field left out and the field's padding trimmed: "2.8900" for
// "RA= ########.####", "%123456.7" for an overflow, "undefined".
std::string ShownText(std::string_view mask, double value);

}  // namespace vlx
