// voltarix calc --batch: one calculation a line from a stream, one answer
// for each, and the batch going on past a refused line.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "commands/command_result.h"

namespace vlx {

// One line's words (NAME PARAM=VALUE ...) to its answer, as calc gives it.
using LineCalculation = std::function<CommandResult(const std::vector<std::string>& words)>;

// Reads lines until the stream ends, skipping blank lines and # comments.
// With json, each answer is one line: calc's object with "line" first, or
// {"line", "status", "error"} for a refused line. Otherwise the text answers
// are separated by blank lines, and a refusal or a warning is a line on err
// naming the line's number. Gives the worst status of the lines, or 2 when out cannot
// be written (then it stops).
int RunCalcBatch(std::istream& in, std::ostream& out, std::ostream& err, bool json,
                 const LineCalculation& calculate);

}  // namespace vlx
