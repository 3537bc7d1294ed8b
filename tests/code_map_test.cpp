// src/CODE-MAP is how a reader finds code: every source file has its line,
// and each menu item names the file and the function it runs. These tests
// keep the map true as files come and go.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "commands/calculators.h"

namespace vlx {
namespace {

// VLX_SOURCE_DIR is a macro set outside this code. The tests read the tree below it at run time,
// so the sources must still be in place when the test program runs.
const std::filesystem::path kSourceFolder = std::filesystem::path(VLX_SOURCE_DIR) / "src";

// A file that cannot be opened gives an empty string, just as an empty file does. The tests below
// rely on that: they check for empty text rather than for a failed open.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Without a readable map there are no lines at all, so the row counts below fail instead of the
// tests passing over nothing.
std::vector<std::string> MapLines() {
  std::istringstream map(ReadText(kSourceFolder / "CODE-MAP"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(map, line);) lines.push_back(line);
  return lines;
}

// The files a line names: "toolkit/asking.{h,cpp}  ..." names two.
std::vector<std::string> FilesOf(const std::string& line) {
  // The path must start in the first column in lower case, and at least two blanks must part it
  // from its description. Prose and menu rows, which begin with a capital, therefore name no
  // files.
  static const std::regex entry(R"(^([a-z0-9_/]+)\.(h|cpp|\{h,cpp\})\s{2,}\S)");
  std::smatch match;
  if (!std::regex_search(line, match, entry)) return {};
  if (match[2] == "{h,cpp}") return {match[1].str() + ".h", match[1].str() + ".cpp"};
  return {match[1].str() + "." + match[2].str()};
}

struct MenuRow {
  std::string menu;
  char letter;
  std::string file;
  std::string function;
  std::string calculation;  // "-" for an item that computes nothing
};

std::vector<MenuRow> MenuRows() {
  // The pattern must fit the whole line. A row with a missing column or a letter past S is dropped
  // without a word, which is why the tests that use the rows first check how many there are.
  static const std::regex row(
      R"(^(Electronics|Electrical) ([A-S])\s+(\S+)\s+(\w+)\s+(\S+)\s*$)");
  std::vector<MenuRow> rows;
  for (const std::string& line : MapLines()) {
    std::smatch match;
    if (std::regex_match(line, match, row)) {
      rows.push_back({match[1], match[2].str()[0], match[3], match[4], match[5]});
    }
  }
  return rows;
}

TEST(CodeMap, EverySourceFileHasExactlyOneLine) {
  // A multiset keeps repeats, so a file listed on two lines counts 2 and fails; a plain set would
  // hide the second line.
  std::multiset<std::string> listed;
  for (const std::string& line : MapLines()) {
    for (const std::string& file : FilesOf(line)) listed.insert(file);
  }
  std::set<std::string> present;
  for (const auto& item : std::filesystem::recursive_directory_iterator(kSourceFolder)) {
    const std::string extension = item.path().extension().string();
    if (item.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
      // The path is taken relative to src and written with forward slashes on every platform, the
      // form the map uses.
      present.insert(item.path().lexically_relative(kSourceFolder).generic_string());
    }
  }
  for (const std::string& file : present) {
    EXPECT_EQ(listed.count(file), 1u) << file;
  }
  // The other direction: a line left behind after its file was deleted or renamed fails here.
  for (const std::string& file : listed) {
    EXPECT_TRUE(present.contains(file)) << "listed but missing: " << file;
  }
}

TEST(CodeMap, EachMenuItemNamesTheFileThatDefinesItsFunction) {
  const std::vector<MenuRow> rows = MenuRows();
  // Two menus of 19 items each, A to S.
  ASSERT_EQ(rows.size(), 38u);
  for (const MenuRow& row : rows) {
    SCOPED_TRACE(row.menu + " " + row.letter);
    const std::string code = ReadText(kSourceFolder / row.file);
    ASSERT_FALSE(code.empty()) << row.file;
    // The definition must start a line and be spelled exactly so, down to the parameter name and
    // the brace. The function name holds only word characters, so it can go into the pattern
    // unescaped.
    const std::regex definition("\\nDestination " + row.function + "\\(Session& s\\) \\{");
    EXPECT_TRUE(std::regex_search(code, definition)) << row.function << " in " << row.file;
  }
  const std::string table = ReadText(kSourceFolder / "app/topics.cpp");
  // Only names ending in Topic must stand in the table. The & before and the } after keep a longer
  // name from matching by a part of itself.
  for (const MenuRow& row : rows) {
    if (row.function.ends_with("Topic")) {
      EXPECT_NE(table.find("&" + row.function + "}"), std::string::npos) << row.function;
    }
  }
}

// An item that has calculators names the calculation module its screen
// includes; an item without one names none.
TEST(CodeMap, EachComputingItemNamesItsCalculationModule) {
  const std::vector<MenuRow> rows = MenuRows();
  ASSERT_EQ(rows.size(), 38u);
  for (const MenuRow& row : rows) {
    const std::string item = row.menu + " " + row.letter;
    SCOPED_TRACE(item);
    // The two comparisons must agree, so any calculator whose menu is not Electronics counts as
    // Electrical.
    const bool computes = std::any_of(
        AllCalculators().begin(), AllCalculators().end(), [&row](const Calculator& c) {
          return c.item == row.letter && (c.menu == CalculatorMenu::Electronics) ==
                                             (row.menu == "Electronics");
        });
    if (!computes) {
      EXPECT_EQ(row.calculation, "-");
      continue;
    }
    ASSERT_TRUE(row.calculation.ends_with("_calc.cpp")) << row.calculation;
    EXPECT_FALSE(ReadText(kSourceFolder / row.calculation).empty()) << row.calculation;
    // Dropping "cpp" and adding "h" turns electronics/coil_calc.cpp into electronics/coil_calc.h.
    // The suffix check above has to come first for this cut to make sense.
    const std::string header = row.calculation.substr(0, row.calculation.size() - 3) + "h";
    EXPECT_NE(ReadText(kSourceFolder / row.file).find("#include \"" + header + "\""),
              std::string::npos)
        << row.file << " does not include " << header;
  }
}

TEST(CodeMap, MenuItemsStandInMenuOrder) {
  const std::vector<MenuRow> rows = MenuRows();
  ASSERT_EQ(rows.size(), 38u);
  // Rows keep the order of their lines in the map: 0 to 18 are Electronics and 19 to 37
  // Electrical. The count check above keeps these indexes in range.
  for (int i = 0; i < 19; ++i) {
    EXPECT_EQ(rows[i].menu, "Electronics");
    EXPECT_EQ(rows[i].letter, 'A' + i);
    EXPECT_EQ(rows[19 + i].menu, "Electrical");
    EXPECT_EQ(rows[19 + i].letter, 'A' + i);
  }
}

}  // namespace
}  // namespace vlx
