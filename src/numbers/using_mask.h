// A numeric output mask such as "Amps= #####.####" cut into its parts: the
// literal text around the numeric field and what the field asks for. Both
// the screens' masked output and the commands' shown texts read masks here.
#pragma once

#include <cstddef>
#include <string_view>

namespace vlx {

struct UsingMask {
  std::string_view prefix;  // literal text before the field
  // "#", "," and "." from the first "#" (or a "." directly before it); empty
  // when the mask has no "#".
  std::string_view field;
  std::string_view suffix;         // literal text after the field
  std::size_t integer_positions{};  // "#" and "," before the point (all of them without one)
  std::size_t decimals{};           // "#" after the point
  bool groups_thousands{};          // a "," before the point or at the end of the field

  std::size_t Width() const { return field.size(); }
  bool HasField() const { return !field.empty(); }
};

// The parts of mask; they view the mask's own characters.
UsingMask ReadUsingMask(std::string_view mask);

}  // namespace vlx
