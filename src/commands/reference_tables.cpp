/*
 * Builds the reference tables as text entries from the constant data of the electrical and
 * electronics modules. Data held as laid-out lines is cut into entries by finding the columns that
 * blanks separate, while data held as records is copied field by field. Each builder supplies the
 * column names, which must match the entries of its rows in number and order. ReferenceTables
 * builds them all on its first call, and FindReferenceTable searches that same list.
 */
#include "commands/reference_tables.h"

#include <algorithm>
#include <array>

#include "commands/named_entries.h"
#include "electrical/conduit_fill_table.h"
#include "electrical/motor_current_tables.h"
#include "electrical/wire_ampacity.h"
#include "electronics/resistor_color_code.h"

namespace vlx {
namespace {

// Half-open: first is the column's first position and end is one past its last.
struct ColumnSpan {
  std::size_t first;
  std::size_t end;
};

// The runs of positions where at least one line has a character.
std::vector<ColumnSpan> ColumnSpans(std::span<const std::string_view> lines) {
  std::size_t width = 0;
  for (std::string_view line : lines) width = std::max(width, line.size());
  // Marks each position where some line has a character, so a blank separates columns only if
  // every line is blank there or has ended.
  std::vector<bool> used(width, false);
  for (std::string_view line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) used[i] = used[i] || line[i] != ' ';
  }
  std::vector<ColumnSpan> spans;
  for (std::size_t i = 0; i < width; ++i) {
    if (!used[i]) continue;
    // A new span begins when the last one does not end exactly here. "No Color  20" over "Red
    // 5" gives 0 to 8 and 10 to 12: the blank at position 2 is covered by the "d" of "Red".
    if (spans.empty() || spans.back().end != i) spans.push_back({i, i});
    spans.back().end = i + 1;
  }
  return spans;
}

// The text of a line within a span, without the blanks around it.
TableCell EntryIn(std::string_view line, ColumnSpan span) {
  if (span.first >= line.size()) return std::nullopt;
  // A line that ends inside the span gives the part it has, as substr stops at the end of the
  // text.
  std::string_view text = line.substr(span.first, span.end - span.first);
  const std::size_t first = text.find_first_not_of(' ');
  // Blank across the whole column, so there is no entry rather than an empty text.
  if (first == std::string_view::npos) return std::nullopt;
  return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

std::vector<TableColumn> Columns(std::initializer_list<TableColumn> columns) { return columns; }

const char* UnitName(SizeUnit unit) { return unit == SizeUnit::Awg ? "AWG" : "MCM"; }

// The five names label the columns found in the chart lines, so a change to their layout that adds
// or joins a column needs a change here.
ReferenceTable ResistorColorCodes() {
  return {
      "resistor-colors", "Resistor colour code: digit, multiplier and tolerances",
      Columns({{"color"}, {"digit"}, {"multiplier"}, {"carbon tolerance %"}, {"film tolerance %"}}),
      SplitLaidOutLines(kResistorChartLines)};
}

// The sizes the wire size screen shows, THW group.
ReferenceTable WireSizes() {
  ReferenceTable table{"wire-sizes",
                       "Standard copper wire sizes (non-motor), at most 3 conductors in conduit, "
                       "types RH, RHW, RUH, THW, THWN, XHHW",
                       Columns({{"size"}, {"unit"}, {"max amps", true}}),
                       {}};
  for (const AmpacityRow& row : kCopperAmpacity) {
    // Sizes left out here still appear in CopperAmpacity, which goes through the same rows without
    // this test.
    if (!row.on_wire_table) continue;
    table.rows.push_back({std::string(row.size), UnitName(row.unit), std::to_string(row.thw_amps)});
  }
  return table;
}

// Every size of both insulation groups: what the conductor size
// calculator looks up.
ReferenceTable CopperAmpacity() {
  ReferenceTable table{"ampacity",
                       "Copper ampacity of both insulation groups (THW: RH, RHW, RUH, THW, THWN, "
                       "XHHW; TW: RUW, T, TW)",
                       Columns({{"size"}, {"unit"}, {"THW max amps", true}, {"TW max amps", true}}),
                       {}};
  for (const AmpacityRow& row : kCopperAmpacity) {
    table.rows.push_back({std::string(row.size), UnitName(row.unit), std::to_string(row.thw_amps),
                          std::to_string(row.tw_amps)});
  }
  return table;
}

ReferenceTable ConduitFill() {
  ReferenceTable table{"conduit-fill",
                       "Maximum number of type TW conductors in 1/2 to 3 inch conduit",
                       Columns({{"wire size"}}),
                       {}};
  // One column for each conduit size follows the wire size, in the order in which the rows below
  // list their counts.
  for (std::string_view conduit : kConduitSizeNames) {
    table.columns.push_back({std::string(conduit) + " in", true});
  }
  for (const ConduitFillRow& fill : kConduitFill) {
    TableRow row{std::to_string(fill.wire_size)};
    for (int count : fill.conductors) {
      // A count of 0 becomes a missing entry, not the text "0".
      row.push_back(count == 0 ? TableCell{} : TableCell{std::to_string(count)});
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

ReferenceTable SinglePhaseMotorCurrents() {
  ReferenceTable table{"motor-amps-1phase",
                       "Typical single-phase full-load motor currents",
                       Columns({{"hp"}, {"115V", true}, {"230V", true}}),
                       {}};
  for (const SinglePhaseMotor& motor : kSinglePhaseMotors) {
    table.rows.push_back({std::string(motor.horsepower), std::string(motor.amps_115v),
                          std::string(motor.amps_230v)});
  }
  return table;
}

// The column names are the heading's words; every column but the first holds amperes.
ReferenceTable ThreePhaseMotorCurrents() {
  ReferenceTable table{"motor-amps-3phase",
                       "Three-phase full-load motor currents",
                       {},
                       SplitLaidOutLines(kThreePhaseMotorLines)};
  // The heading is split by itself, so its columns come from its own words and a single blank is
  // enough to part two of them. Their number has to match the columns found in the motor lines.
  const std::array heading{kThreePhaseMotorHeading};
  const std::vector<TableRow> names = SplitLaidOutLines(heading);
  for (const TableCell& name : names.front()) {
    // Each name is present, because a column of a single line has a character in that line. The
    // list is still empty for the first name only, which leaves just that column not numeric.
    table.columns.push_back({*name, !table.columns.empty()});
  }
  table.columns.front().name = "hp";
  return table;
}

}  // namespace

// The columns depend on all the lines together, so they are found before any line is cut. Each row
// then gets one entry per column, present or not, and rows stay equal in length.
std::vector<TableRow> SplitLaidOutLines(std::span<const std::string_view> lines) {
  const std::vector<ColumnSpan> spans = ColumnSpans(lines);
  std::vector<TableRow> rows;
  for (std::string_view line : lines) {
    TableRow row;
    for (ColumnSpan span : spans) row.push_back(EntryIn(line, span));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::span<const ReferenceTable> ReferenceTables() {
  // Built once and never changed, so spans and pointers into the list stay valid.
  static const std::vector<ReferenceTable> tables = {
      ResistorColorCodes(),       WireSizes(),
      CopperAmpacity(),           ConduitFill(),
      SinglePhaseMotorCurrents(), ThreePhaseMotorCurrents(),
  };
  return tables;
}

const ReferenceTable* FindReferenceTable(std::string_view name) {
  return FindNamed(ReferenceTables(), name);
}

}  // namespace vlx
