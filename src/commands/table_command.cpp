/*
 * Turns the arguments of the table command into either a list of the tables or one table in a
 * chosen format. ReadRequest checks the arguments completely before a table is looked up, so
 * RunTableCommand can rely on a name being present whenever no list is asked for. Problems travel
 * back as message text and become a failure result.
 */
#include "commands/table_command.h"

#include <optional>

#include "commands/named_entries.h"
#include "commands/reference_tables.h"
#include "commands/table_formats.h"

namespace vlx {
namespace {

enum class TableForm { Text, Csv, Json };

struct TableRequest {
  std::optional<std::string> name;
  std::optional<TableForm> form;
  bool list = false;
};

// Reads the arguments into request; the problem if they make no sense.
std::optional<std::string> ReadRequest(const std::vector<std::string>& args,
                                       TableRequest& request) {
  for (const std::string& arg : args) {
    std::optional<TableForm> form;
    if (arg == "--list") {
      request.list = true;
    } else if (arg == "--csv") {
      form = TableForm::Csv;
    } else if (arg == "--json") {
      form = TableForm::Json;
    } else if (arg.starts_with("-")) {
      // This test follows the known options, so whatever else begins with a dash is an error and
      // never becomes a table name.
      return "table: unknown option '" + arg + "'";
    } else if (request.name) {
      return "table: one table at a time ('" + *request.name + "' and '" + arg + "')";
    } else {
      request.name = arg;
    }
    // Repeating the same format is harmless; only two different ones conflict, in either order.
    if (form && request.form && *form != *request.form) {
      return "table: --csv and --json exclude each other";
    }
    if (form) request.form = form;
  }
  // Checked after the loop, so that --list conflicts with a name or format whether it comes before
  // or after them.
  if (request.list && (request.name || request.form)) {
    return "table: --list takes no table name and no --csv or --json";
  }
  if (!request.list && !request.name) {
    return "table: a table name is missing ('voltarix table --list' names them)";
  }
  return std::nullopt;
}

std::string Written(const ReferenceTable& table, TableForm form) {
  switch (form) {
    case TableForm::Csv:
      return TableAsCsv(table);
    case TableForm::Json:
      return TableAsJson(table);
    case TableForm::Text:
      break;
  }
  return TableAsText(table);
}

}  // namespace

CommandResult RunTableCommand(const std::vector<std::string>& args) {
  TableRequest request;
  if (const auto problem = ReadRequest(args, request)) return CommandResult::Failure(*problem);
  if (request.list) return {0, NamesAndTitles(ReferenceTables()), {}};
  const ReferenceTable* table = FindReferenceTable(*request.name);
  if (table == nullptr) {
    return CommandResult::Failure("table: unknown table '" + *request.name +
                                  "' ('voltarix table --list' names them)");
  }
  // Text is the default form; request.form stays empty until an option sets it, which is how
  // ReadRequest tells a chosen format from none.
  return {0, Written(*table, request.form.value_or(TableForm::Text)), {}};
}

}  // namespace vlx
