// README.md lists every calculator the way `voltarix calc --list` names
// them; this test keeps the list and the program the same, and prints the
// list it expects when they part.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "commands/calculators.h"

namespace vlx {
namespace {

template <typename Named>
std::string CodeNames(std::span<const Named> items) {
  std::string names;
  for (const Named& item : items) {
    names += (names.empty() ? "`" : ", `") + std::string(item.name) + "`";
  }
  return names;
}

// The table as the program's calculators give it.
std::string ExpectedTable() {
  std::string table =
      "| Calculator | Menu item | Parameters | Results |\n| --- | --- | --- | --- |\n";
  for (const Calculator& c : AllCalculators()) {
    table += "| `" + std::string(c.name) + "` | " + std::string(MenuName(c.menu)) + " " + c.item +
             " | " + CodeNames(c.parameters) + " | " + CodeNames(c.results) + " |\n";
  }
  return table;
}

// The README's table: from its header row to the first line that is not a row.
std::string ReadmeTable() {
  std::ifstream in(std::filesystem::path(VLX_SOURCE_DIR) / "README.md");
  std::string table;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("| Calculator | Menu item |")) inside = true;
    if (!inside) continue;
    if (!line.starts_with("|")) break;
    table += line + "\n";
  }
  return table;
}

TEST(ReadmeCalculators, TheListIsTheProgramsOwn) {
  EXPECT_EQ(ReadmeTable(), ExpectedTable()) << "README.md's calculator table should read:\n"
                                            << ExpectedTable();
}

}  // namespace
}  // namespace vlx
