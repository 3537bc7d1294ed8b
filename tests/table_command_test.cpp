// `voltarix table`: every table holds what its screen shows, each form is
// compared with a reviewed file under tests/golden/tables/, and bad
// requests are refused with one line and status 2.
#include "commands/table_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "commands/reference_tables.h"
#include "commands/table_formats.h"
#include "golden_compare.h"
#include "golden_files.h"
#include "headless_fixture.h"
#include "program_runner.h"

namespace vlx {
namespace {

std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

// A row's entries run together, as the screen line reads without its blanks.
std::string Joined(const TableRow& row) {
  std::string text;
  for (const TableCell& cell : row) text += cell.value_or("");
  return WithoutBlanks(text);
}

// A conduit fill line: each count after its wire size, "14(9)14(15)...".
std::string ConduitEntries(const TableRow& row) {
  std::string text;
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i]) text += *row[0] + "(" + *row[i] + ")";
  }
  return text;
}

// The conduit fill screen; the rule after the last line begins on its row.
std::vector<std::string> ConduitFillLines(const ReferenceTable& table) {
  std::vector<std::string> lines;
  for (const TableRow& row : table.rows) lines.push_back(ConduitEntries(row));
  lines.back() += "==";
  return lines;
}

// The wire size screen: gauge sizes on the left half, MCM sizes on the right.
std::vector<std::string> WireSizeLines(const ReferenceTable& table) {
  std::vector<std::string> awg, mcm;
  for (const TableRow& row : table.rows) {
    (*row[1] == "AWG" ? awg : mcm).push_back(*row[0] + *row[2]);
  }
  std::vector<std::string> lines(std::max(awg.size(), mcm.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i] = (i < awg.size() ? awg[i] : "") + (i < mcm.size() ? mcm[i] : "");
  }
  return lines;
}

// Each row on a line of its own, read by the given function.
std::function<std::vector<std::string>(const ReferenceTable&)> LinePerRow(
    std::string (*line)(const TableRow&)) {
  return [line](const ReferenceTable& table) {
    std::vector<std::string> lines;
    for (const TableRow& row : table.rows) lines.push_back(line(row));
    return lines;
  };
}

struct ScreenCase {
  const char* table;
  const char* keys;  // the table's screen, from the electronics menu
  int first_row;     // the screen row of the first table line
  int screen_lines;  // how many lines the table takes there
  int first_column;  // where the table's lines begin
  int width;         // and how many columns they take
  std::function<std::vector<std::string>(const ReferenceTable&)> lines;
};

TEST(TableCommand, EveryTableHoldsWhatItsScreenShows) {
  const ScreenCase cases[] = {
      {"resistor-colors", "K", 7, 13, 1, 80, LinePerRow(Joined)},
      {"wire-sizes", "<Esc>H", 5, 13, 2, 78, WireSizeLines},  // inside the frame
      {"conduit-fill", "<Esc>I", 5, 9, 1, 80, ConduitFillLines},
      {"motor-amps-1phase", "<Esc>R", 5, 12, 1, 80, LinePerRow(Joined)},
      {"motor-amps-3phase", "<Esc>S", 4, 19, 1, 80, LinePerRow(Joined)},
  };
  for (const ScreenCase& c : cases) {
    const ReferenceTable* table = FindReferenceTable(c.table);
    ASSERT_NE(table, nullptr) << c.table;
    const testing::Screen screen(c.keys);
    const std::vector<std::string> lines = c.lines(*table);
    ASSERT_FALSE(lines.empty()) << c.table;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int row = c.first_row + static_cast<int>(i);
      EXPECT_EQ(WithoutBlanks(screen.Text(row, c.first_column, c.width)), lines[i])
          << c.table << " row " << row;
    }
    EXPECT_EQ(static_cast<int>(lines.size()), c.screen_lines) << c.table;
  }
}

// The ampacity table is every size the conductor size calculator looks up.
TEST(TableCommand, AmpacityHoldsBothGroupsOfEverySize) {
  const ReferenceTable* table = FindReferenceTable("ampacity");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rows.size(), 28u);
  EXPECT_EQ(table->rows[5], (TableRow{"4", "AWG", "85", "70"}));
  EXPECT_EQ(table->rows[19], (TableRow{"700", "MCM", "460", "385"}));
  EXPECT_EQ(table->rows.back(), (TableRow{"2000", "MCM", "665", "560"}));
}

TEST(TableCommand, EveryRowHasAnEntryOrNoneForEachColumn) {
  for (const ReferenceTable& table : ReferenceTables()) {
    for (const TableRow& row : table.rows) {
      EXPECT_EQ(row.size(), table.columns.size()) << table.name << " " << Joined(row);
    }
  }
}

TEST(TableCommand, CsvQuotesAFieldThatHoldsACommaOrAQuote) {
  const ReferenceTable table{"t", "title", {{"a"}, {"b \"c\""}}, {{"1,000", std::nullopt}}};
  EXPECT_EQ(TableAsCsv(table), "a,\"b \"\"c\"\"\"\n\"1,000\",\n");
}

TEST(TableCommand, JsonWritesNumberColumnsAsNumbersAndMissingEntriesAsNull) {
  const ReferenceTable table{
      "t", "title", {{"size"}, {"amps", true}}, {{"00", "4.15"}, {"0", "16"}, {"1", std::nullopt}}};
  EXPECT_EQ(TableAsJson(table),
            "{\n  \"table\": \"t\",\n  \"title\": \"title\",\n  \"columns\": [\n    \"size\",\n"
            "    \"amps\"\n  ],\n  \"rows\": [\n    {\n      \"size\": \"00\",\n"
            "      \"amps\": 4.15\n    },\n    {\n      \"size\": \"0\",\n      \"amps\": 16\n"
            "    },\n    {\n      \"size\": \"1\",\n      \"amps\": null\n    }\n  ]\n}\n");
}

TEST(TableCommand, TextRightAlignsNumbersAndDropsTrailingBlanks) {
  const ReferenceTable table{
      "t", "title", {{"size"}, {"amps", true}, {"note"}}, {{"0000", "5", "x"}, {"1", "230", {}}}};
  EXPECT_EQ(TableAsText(table),
            "size  amps  note\n"
            "----  ----  ----\n"
            "0000     5  x\n"
            "1      230\n");
}

struct FormCase {
  const char* option;     // none for text
  const char* extension;  // of the golden file
};

// Every table in every form, compared whole with its reviewed file.
TEST(TableCommand, EveryFormMatchesItsReviewedFile) {
  const FormCase forms[] = {{nullptr, ".txt"}, {"--csv", ".csv"}, {"--json", ".json"}};
  for (const ReferenceTable& table : ReferenceTables()) {
    for (const FormCase& form : forms) {
      std::vector<std::string> args{std::string(table.name)};
      if (form.option != nullptr) args.emplace_back(form.option);
      const CommandResult outcome = RunTableCommand(args);
      ASSERT_EQ(outcome.status, 0) << outcome.error;
      EXPECT_EQ(outcome.error, "");
      testing::CheckGolden(std::filesystem::path(VLX_GOLDEN_DIR) / "tables" /
                               (std::string(table.name) + form.extension),
                           outcome.out, &testing::DescribeScreenDifferences);
    }
  }
}

TEST(TableCommand, ListNamesEveryTableWithItsTitle) {
  const CommandResult outcome = RunTableCommand(std::vector<std::string>{"--list"});
  ASSERT_EQ(outcome.status, 0);
  const std::vector<std::string> lines = testing::Lines(outcome.out);
  ASSERT_EQ(lines.size(), ReferenceTables().size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ReferenceTable& table = ReferenceTables()[i];
    EXPECT_TRUE(lines[i].starts_with(std::string(table.name) + "  ")) << lines[i];
    EXPECT_TRUE(lines[i].ends_with(table.title)) << lines[i];
  }
}

struct RefusedTable {
  std::vector<std::string> args;
  const char* error;
  bool usage = true;  // a mistake in how the command is called
};

TEST(TableCommand, RefusalsAreOneLineAndNoOutput) {
  const RefusedTable cases[] = {
      {{}, "table: a table name is missing ('voltarix table --list' names them)"},
      {{"--csv"}, "table: a table name is missing ('voltarix table --list' names them)"},
      {{"wires"}, "table: unknown table 'wires' ('voltarix table --list' names them)", false},
      {{"wire-sizes", "ampacity"}, "table: one table at a time ('wire-sizes' and 'ampacity')"},
      {{"wire-sizes", "--csv", "--json"}, "table: --csv and --json exclude each other"},
      {{"wire-sizes", "--xml"}, "table: unknown option '--xml'"},
      {{"wire-sizes", "--csv=yes"}, "table: option --csv takes no value"},
      {{"wire-sizes", "-c"}, "table: unknown option '-c'"},
      {{"--list", "wire-sizes"}, "table: --list takes no table name and no --csv or --json"},
      {{"--list", "--json"}, "table: --list takes no table name and no --csv or --json"},
  };
  for (const RefusedTable& c : cases) {
    const CommandResult outcome = RunTableCommand(c.args);
    EXPECT_EQ(outcome.status, 2) << c.error;
    EXPECT_EQ(outcome.error, c.error);
    EXPECT_EQ(outcome.usage, c.usage) << c.error;
    EXPECT_EQ(outcome.out, "") << c.error;
  }
}

// The same form twice is no conflict; the options may come first, be
// abbreviated, and "--" ends them.
TEST(TableCommand, OptionsMayComeBeforeTheName) {
  const std::string csv = RunTableCommand(std::vector<std::string>{"ampacity", "--csv"}).out;
  EXPECT_EQ(RunTableCommand(std::vector<std::string>{"--csv", "ampacity", "--csv"}).out, csv);
  EXPECT_EQ(RunTableCommand(std::vector<std::string>{"--c", "--", "ampacity"}).out, csv);
  EXPECT_TRUE(RunTableCommand(std::vector<std::string>{"ampacity", "--he"}).help);
}

TEST(TableCommand, FromTheShellTheErrorIsOneLineOnStandardErrorAndStatus2) {
  testing::ScratchFolder folder;
  const auto refused = testing::RunProgram(folder, "table wires 2>err.txt");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.text, "");
  EXPECT_EQ(testing::ReadFile(folder.path() / "err.txt"),
            "voltarix: table: unknown table 'wires' ('voltarix table --list' names them)\n");
  const auto shown = testing::RunProgram(folder, "table motor-amps-1phase --csv");
  EXPECT_EQ(shown.status, 0);
  EXPECT_TRUE(shown.text.starts_with("hp,115V,230V\n1/6,4.4,2.2\n")) << shown.text;
}

}  // namespace
}  // namespace vlx
