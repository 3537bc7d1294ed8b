// The reference tables as rows and named columns, built from the very data
// the table screens draw, for output in other forms than a screen.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vlx {

struct TableColumn {
  std::string name;
  bool numeric = false;  // every entry is a number (JSON writes it as one)
};

// An entry is the text the screen shows, or nothing where it shows none.
using TableCell = std::optional<std::string>;
using TableRow = std::vector<TableCell>;

struct ReferenceTable {
  std::string_view name;   // what `voltarix table NAME` takes
  std::string_view title;  // what the table holds, in a few words
  std::vector<TableColumn> columns;
  std::vector<TableRow> rows;
};

// Every reference table, in menu order.
std::span<const ReferenceTable> ReferenceTables();
// The table of that name, or null.
const ReferenceTable* FindReferenceTable(std::string_view name);

}  // namespace vlx
