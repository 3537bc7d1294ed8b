// The text shown in place of a result that has no value (a division by
// zero, an infinite or not-a-number result), so no screen ever shows
// "inf" or "nan".
#pragma once

#include <string_view>

namespace vlx {

inline constexpr std::string_view kUndefinedText = "undefined";

}  // namespace vlx
