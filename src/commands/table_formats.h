// A reference table written out: aligned text for people, CSV and JSON for
// programs.
#pragma once

#include <string>

#include "commands/reference_tables.h"

namespace vlx {

// A heading line, a line of dashes, then one line per row; each column as
// wide as its widest entry, numbers right-aligned, two blanks between.
std::string TableAsText(const ReferenceTable& table);
// A header row of column names, then the rows; an empty field where the
// table has no entry, quotes around a field that holds a comma or a quote.
std::string TableAsCsv(const ReferenceTable& table);
// {"table", "title", "columns": [names], "rows": [{column: entry}]}; the
// entries of number columns as numbers, null where the table has none.
std::string TableAsJson(const ReferenceTable& table);

}  // namespace vlx
