/*
 * Writes a reference table in three layouts from the same columns and rows. The text and CSV
 * writers first flatten headings and cells into plain strings, with a missing cell as an empty
 * one, and build their output line by line. The JSON writer works on the cells directly, because
 * it must tell a missing entry from an empty text and a number from a string.
 */
#include "commands/table_formats.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace vlx {
namespace {

// Widths start from the headings and grow with the cells, so a column whose entries are all short
// or missing is still as wide as its name.
std::vector<std::size_t> ColumnWidths(const ReferenceTable& table) {
  std::vector<std::size_t> widths;
  for (const TableColumn& column : table.columns) widths.push_back(column.name.size());
  for (const TableRow& row : table.rows) {
    for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i) {
      widths[i] = std::max(widths[i], row[i].value_or("").size());
    }
  }
  return widths;
}

// One line of text: entries padded to their column's width, no trailing blanks.
std::string TextLine(const ReferenceTable& table, const std::vector<std::string>& entries,
                     const std::vector<std::size_t>& widths) {
  std::string line;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) line += "  ";
    // The subtraction is unsigned, so an entry must not be longer than its width. ColumnWidths
    // ensures this by measuring the same headings and cells, and the dashes are built from the
    // widths themselves.
    const std::string padding(widths[i] - entries[i].size(), ' ');
    line += table.columns[i].numeric ? padding + entries[i] : entries[i] + padding;
  }
  // When the line is all blanks, find_last_not_of returns npos and adding 1 wraps to 0, so the
  // whole line is erased and just the newline remains.
  line.erase(line.find_last_not_of(' ') + 1);
  return line + '\n';
}

std::string CsvField(const std::string& text) {
  // Line breaks need quotes too, since a bare one would end the record.
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  // A quote inside the field is doubled: 5" is written as "5""".
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + CsvField(fields[i]);
  return line + '\n';
}

std::vector<std::string> ColumnNames(const ReferenceTable& table) {
  std::vector<std::string> names;
  for (const TableColumn& column : table.columns) names.push_back(column.name);
  return names;
}

std::vector<std::string> Entries(const TableRow& row) {
  std::vector<std::string> entries;
  for (const TableCell& cell : row) entries.push_back(cell.value_or(""));
  return entries;
}

// A number entry as a JSON number: whole numbers as integers.
nlohmann::ordered_json NumberValue(const std::string& text) {
  // "12" becomes the integer 12 and "2.50" the number 2.5, without its trailing zero. Both
  // conversions throw if no number can be read, so a numeric column must hold numbers.
  if (text.find('.') == std::string::npos) return std::stol(text);
  return std::stod(text);
}

}  // namespace

std::string TableAsText(const ReferenceTable& table) {
  const std::vector<std::size_t> widths = ColumnWidths(table);
  std::vector<std::string> dashes;
  for (std::size_t width : widths) dashes.emplace_back(width, '-');
  // The headings and dashes pass through TextLine like the rows, so a numeric column's heading is
  // right-aligned over its entries.
  std::string text = TextLine(table, ColumnNames(table), widths) + TextLine(table, dashes, widths);
  for (const TableRow& row : table.rows) text += TextLine(table, Entries(row), widths);
  return text;
}

std::string TableAsCsv(const ReferenceTable& table) {
  std::string text = CsvLine(ColumnNames(table));
  for (const TableRow& row : table.rows) text += CsvLine(Entries(row));
  return text;
}

std::string TableAsJson(const ReferenceTable& table) {
  using Json = nlohmann::ordered_json;
  // Creating the array explicitly makes a table without rows give [] and not null.
  Json rows = Json::array();
  for (const TableRow& row : table.rows) {
    Json entry = Json::object();
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
      const TableColumn& column = table.columns[i];
      const TableCell& cell = row[i];
      // The missing case comes first because the other two dereference the cell. Column names
      // serve as keys, so two equal names would leave one entry; the ordered type keeps the keys
      // in column order.
      entry[column.name] = !cell            ? Json(nullptr)
                           : column.numeric ? NumberValue(*cell)
                                            : Json(*cell);
    }
    rows.push_back(std::move(entry));
  }
  const Json document = {{"table", table.name},
                         {"title", table.title},
                         {"columns", ColumnNames(table)},
                         {"rows", std::move(rows)}};
  return document.dump(2) + '\n';
}

}  // namespace vlx
