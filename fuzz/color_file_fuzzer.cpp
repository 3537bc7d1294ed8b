// The colour file parser on arbitrary bytes: no crash, and a scheme it
// accepts is written back as a file it reads as the same colours (the
// file holds integers: 15.6 is written as the 16 it shows as).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_failure.h"
#include "toolkit/color_scheme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto scheme = vlx::ParseColorFile(text);
  if (!scheme) return 0;
  const auto again = vlx::ParseColorFile(vlx::ColorFileText(*scheme));
  vlx::fuzz::Require(again.has_value(), "a written colour file is refused");
  for (std::size_t i = 0; i < scheme->values.size(); ++i) {
    vlx::fuzz::Require(vlx::ColorNumber(again->values[i]) == vlx::ColorNumber(scheme->values[i]),
                       "a written colour file reads as other colours");
  }
  return 0;
}
