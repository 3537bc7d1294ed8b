// What a front end reports of the program's screen to whoever drives it:
// cells as UTF-8 text, and the whole state as one JSON object (mode,
// ended, time, beeps, cursor, codes, fg, bg, text, scheme and, in graphics
// mode, the pixels as rows of "." and "#").
#pragma once

#include <string>

#include "console/frame.h"
#include "toolkit/color_scheme.h"

namespace vlx {

struct ScreenReport {
  const Frame& frame;
  const ColorScheme& scheme;
  bool ended = false;
  double time = 0;  // seconds since the run began
  long beeps = 0;
};

// Columns [column, column + length) of a row (1-based) as UTF-8 text.
std::string CellText(const CellRow& row, int column, int length);

// The report as one line of JSON, without a line end.
std::string ScreenJson(const ScreenReport& report);

}  // namespace vlx
