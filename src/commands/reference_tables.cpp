/*
 * Builds six reference tables as text cells from the constant data of the electrical and
 * electronics headers. Each builder sets the name, title and columns, then adds a row per data
 * record, with a missing cell where Cell finds an empty text or a conduit count is 0.
 * ReferenceTables runs the builders once, on its first call, and keeps the result in a static
 * vector. FindReferenceTable searches that same vector, so both hand out views of shared data that
 * callers must not outlive or change.
 */
#include "commands/reference_tables.h"

#include "commands/named_entries.h"
#include "electrical/conduit_fill.h"
#include "electrical/motor_currents.h"
#include "electrical/wire_ampacity.h"
#include "electronics/resistor_colors.h"

namespace vlx {
namespace {

// An entry as the screen shows it; an empty text is no entry.
TableCell Cell(std::string_view text) {
  return text.empty() ? TableCell{} : TableCell{std::string(text)};
}

// Fixes the element type, so each inner pair of braces is read as one TableColumn, with numeric
// false unless it is given.
std::vector<TableColumn> Columns(std::initializer_list<TableColumn> columns) { return columns; }

// Any unit other than Awg is named MCM, so a third SizeUnit would need its own case here.
const char* UnitName(SizeUnit unit) { return unit == SizeUnit::Awg ? "AWG" : "MCM"; }

ReferenceTable ResistorColorCodes() {
  // No column is marked numeric, not even the digits, so JSON output keeps these entries as text.
  ReferenceTable table{
      "resistor-colors", "Resistor colour code: digit, multiplier and tolerances",
      Columns({{"color"}, {"digit"}, {"multiplier"}, {"carbon tolerance %"}, {"film tolerance %"}}),
      {}};
  for (const ResistorColor& color : kResistorColors) {
    table.rows.push_back({Cell(color.color), Cell(color.digit), Cell(color.multiplier),
                          Cell(color.carbon_tolerance), Cell(color.film_tolerance)});
  }
  return table;
}

// The sizes the wire size screen shows, THW group.
ReferenceTable WireSizes() {
  ReferenceTable table{"wire-sizes",
                       "Standard copper wire sizes (non-motor), at most 3 conductors in conduit, "
                       "types RH, RHW, RUH, THW, THWN, XHHW",
                       Columns({{"size"}, {"unit"}, {"max amps", true}}),
                       {}};
  for (const AmpacityRow& row : kCopperAmpacity) {
    // Sizes left out here still appear in CopperAmpacity, which walks the same rows without this
    // test.
    if (!row.on_wire_table) continue;
    // The size stays text in a column not marked numeric, while the amperes go into one that is.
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

// The columns come from kConduitSizeNames and the cells from each row's conductors, so the two
// must agree in length and order; nothing here checks it.
ReferenceTable ConduitFill() {
  ReferenceTable table{"conduit-fill",
                       "Maximum number of type TW conductors in 1/2 to 3 inch conduit",
                       Columns({{"wire size"}}),
                       {}};
  for (std::string_view conduit : kConduitSizeNames) {
    table.columns.push_back({std::string(conduit) + " in", true});
  }
  for (const ConduitFillRow& fill : kConduitFill) {
    TableRow row{std::to_string(fill.wire_size)};
    for (int count : fill.conductors) {
      // A count of 0 becomes a missing cell, not the text "0", so the numeric column has a gap
      // there.
      row.push_back(count == 0 ? TableCell{} : TableCell{std::to_string(count)});
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

// The texts are wrapped directly, not through Cell, so an empty one would stay an empty string
// instead of becoming a missing cell.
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

// Every column but the first holds amperes.
ReferenceTable ThreePhaseMotorCurrents() {
  ReferenceTable table{"motor-amps-3phase", "Three-phase full-load motor currents",
                       Columns({{"hp"}}), {}};
  for (std::string_view voltage : kThreePhaseVoltages) {
    table.columns.push_back({std::string(voltage), true});
  }
  // The order of motor.amps must follow kThreePhaseVoltages, since a current is tied to its
  // voltage by position alone. An empty text still adds a cell, which keeps the later currents
  // under their own headings.
  for (const ThreePhaseMotor& motor : kThreePhaseMotors) {
    TableRow row{Cell(motor.horsepower)};
    for (std::string_view amps : motor.amps) row.push_back(Cell(amps));
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace

std::span<const ReferenceTable> ReferenceTables() {
  // A function-local static is built on the first call, safely even if threads race to it, and is
  // not changed afterwards, so spans and pointers into it stay valid.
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
