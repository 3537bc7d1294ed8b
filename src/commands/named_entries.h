// Lists of things a command takes by name (tables, diagrams, calculators),
// each with a name and a title: finding one, and listing them all.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace vlx {

// The entry of that name, or null.
template <typename Entry>
const Entry* FindNamed(std::span<const Entry> entries, std::string_view name) {
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [name](const Entry& entry) { return entry.name == name; });
  return found == entries.end() ? nullptr : &*found;
}

// One line per entry: its name, blanks to two past the longest name, its title.
template <typename Entry>
std::string NamesAndTitles(std::span<const Entry> entries) {
  std::size_t width = 0;
  for (const Entry& entry : entries) width = std::max(width, entry.name.size());
  std::string text;
  for (const Entry& entry : entries) {
    text += std::string(entry.name) + std::string(width + 2 - entry.name.size(), ' ') +
            std::string(entry.title) + '\n';
  }
  return text;
}

}  // namespace vlx
