// Test helper: the attribute sequences (ESC [ ... m) a terminal front end
// wrote, each as its list of numbers (an empty field reads as 0).
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace vlx::testing {

inline std::vector<std::vector<int>> AttributeSequences(const std::string& out) {
  std::vector<std::vector<int>> sequences;
  for (std::size_t at = out.find("\x1b["); at != std::string::npos; at = out.find("\x1b[", at + 1)) {
    const std::size_t end = out.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || out[end] != 'm') continue;
    const std::string fields = out.substr(at + 2, end - at - 2) + ";";
    std::vector<int> numbers;
    for (std::size_t from = 0; from < fields.size();) {
      const std::size_t semicolon = fields.find(';', from);
      numbers.push_back(std::atoi(fields.substr(from, semicolon - from).c_str()));
      from = semicolon + 1;
    }
    sequences.push_back(numbers);
  }
  return sequences;
}

}  // namespace vlx::testing
