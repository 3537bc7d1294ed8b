/*
 * Prints one reference table as text, CSV or JSON, or lists the tables there are. RunTableCommand
 * has ReadRequest turn the arguments into a TableRequest, which also settles which combinations
 * are allowed, and then acts on it: help first, then the list, then the lookup and the writing.
 * Problems with the arguments come back as usage errors, an unknown table name as a failure.
 */
#include "commands/table_command.h"

#include <optional>
#include <variant>

#include "commands/command_options.h"
#include "commands/named_entries.h"
#include "commands/reference_tables.h"
#include "commands/table_formats.h"

namespace vlx {
namespace {

enum class TableForm { Text, Csv, Json };

// The options table takes; each is one entry here and is read below.
constexpr OptionEntry kTableOptions[] = {
    {"help", false, 'h'},
    {"list"},
    {"csv"},
    {"json"},
};

struct TableRequest {
  std::optional<std::string> name;
  // Empty when neither --csv nor --json was given, so that --list can tell a form asked for from
  // the default; RunTableCommand turns empty into Text.
  std::optional<TableForm> form;
  bool list = false;
  bool help = false;
};

// The form the options ask for, or the problem when they ask for two.
std::variant<std::optional<TableForm>, std::string> FormAskedFor(const GivenOptions& options) {
  if (options.Has("csv") && options.Has("json")) {
    return "table: --csv and --json exclude each other";
  }
  if (options.Has("csv")) return TableForm::Csv;
  if (options.Has("json")) return TableForm::Json;
  return std::nullopt;
}

// Reads the arguments into request; the problem if they make no sense.
std::optional<std::string> ReadRequest(const std::vector<std::string>& args,
                                       TableRequest& request) {
  auto read = ReadOptions(kTableOptions, args);
  if (auto* problem = std::get_if<std::string>(&read)) return "table: " + *problem;
  const GivenOptions& options = std::get<GivenOptions>(read);
  request.help = options.Has("help");
  request.list = options.Has("list");
  // Help wins before operands and forms are checked, so "table --help --csv --json" still shows
  // the help.
  if (request.help) return std::nullopt;
  if (options.operands.size() > 1) {
    return "table: one table at a time ('" + options.operands[0] + "' and '" +
           options.operands[1] + "')";
  }
  if (!options.operands.empty()) request.name = options.operands.front();
  auto form = FormAskedFor(options);
  if (auto* problem = std::get_if<std::string>(&form)) return *problem;
  request.form = std::get<std::optional<TableForm>>(form);
  if (request.list && (request.name || request.form)) {
    return "table: --list takes no table name and no --csv or --json";
  }
  // Past this check a request without help or list has a name, which lets RunTableCommand
  // dereference it unchecked.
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
  // Text breaks out to here; without a default label a compiler can still warn about a form the
  // switch leaves out.
  return TableAsText(table);
}

}  // namespace

CommandResult RunTableCommand(const std::vector<std::string>& args) {
  TableRequest request;
  if (const auto problem = ReadRequest(args, request)) return CommandResult::UsageError(*problem);
  if (request.help) return CommandResult::Help();
  if (request.list) return {0, NamesAndTitles(ReferenceTables()), {}};
  const ReferenceTable* table = FindReferenceTable(*request.name);
  if (table == nullptr) {
    return CommandResult::Failure("table: unknown table '" + *request.name +
                                  "' ('voltarix table --list' names them)");
  }
  return {0, Written(*table, request.form.value_or(TableForm::Text)), {}};
}

std::span<const OptionEntry> TableOptions() { return kTableOptions; }

}  // namespace vlx
