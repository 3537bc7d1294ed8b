#include "electrical/wire_ampacity.h"

namespace vlx {
namespace {

// Walks the sizes upward; the first whose rating in the group reaches amps answers.
std::optional<std::string_view> SmallestSize(double amps, int AmpacityRow::*rating,
                                             std::string_view AmpacityRow::*text) {
  for (const AmpacityRow& row : kCopperAmpacity) {
    if (row.*rating >= amps) return row.*text;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> SizeForAmpsThw(double amps) {
  return SmallestSize(amps, &AmpacityRow::thw_amps, &AmpacityRow::size);
}

std::optional<std::string_view> SizeForAmpsTw(double amps) {
  return SmallestSize(amps, &AmpacityRow::tw_amps, &AmpacityRow::tw_text);
}

}  // namespace vlx
