// Expected screen texts made of one glyph many times, such as rules.
#pragma once

#include <string>
#include <string_view>

namespace vlx::testing {

// The glyph (UTF-8, as screen texts are read back) count times.
inline std::string Repeated(std::string_view glyph, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += glyph;
  return text;
}

}  // namespace vlx::testing
