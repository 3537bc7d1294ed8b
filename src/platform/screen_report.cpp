/*
 * Renders a frame as text and as JSON. Each cell row is walked once to fill parallel code and
 * colour arrays, and CellText supplies the same row as a string, so one row index addresses all
 * four arrays. Scheme, cursor and run figures are added at the end.
 */
#include "platform/screen_report.h"

#include <nlohmann/json.hpp>

#include "platform/cp437.h"

namespace vlx {
namespace {

using nlohmann::json;

// The surface as rows of "." (background) and "#" (foreground).
json PixelRows(const PixelPlane& pixels) {
  json rows = json::array();
  for (int y = 0; y < kPixelHeight; ++y) {
    std::string line(kPixelWidth, '.');
    for (int x = 0; x < kPixelWidth; ++x) {
      // Pixels are stored row after row, so (x, y) sits at y * kPixelWidth + x; any nonzero value
      // counts as foreground.
      if (pixels[y * kPixelWidth + x]) line[x] = '#';
    }
    rows.push_back(std::move(line));
  }
  return rows;
}

}  // namespace

// Cells beyond kColumns are left out, so the result can cover fewer than length cells. column must
// be at least 1, as it is read at column - 1.
std::string CellText(const CellRow& row, int column, int length) {
  std::string out;
  for (int c = column; c < column + length && c <= kColumns; ++c) {
    AppendUtf8(out, Cp437ToUnicode(row[c - 1].code));
  }
  return out;
}

std::string ScreenJson(const ScreenReport& report) {
  const Frame& frame = report.frame;
  json codes = json::array(), fg = json::array(), bg = json::array(), text = json::array();
  for (const CellRow& row : frame.cells) {
    json code_row = json::array(), fg_row = json::array(), bg_row = json::array();
    for (const Cell& cell : row) {
      code_row.push_back(cell.code);
      fg_row.push_back(cell.fg);
      bg_row.push_back(cell.bg);
    }
    codes.push_back(std::move(code_row));
    fg.push_back(std::move(fg_row));
    bg.push_back(std::move(bg_row));
    text.push_back(CellText(row, 1, kColumns));
  }
  json scheme = json::object();
  for (std::size_t i = 0; i < kSlotNames.size(); ++i) {
    scheme[std::string(kSlotNames[i])] = report.scheme.values[i];
  }
  json dump = {
      {"mode", frame.graphics ? "graphics" : "text"},
      {"ended", report.ended},
      {"time", report.time},
      {"beeps", report.beeps},
      {"cursor",
       {{"row", frame.cursor.row}, {"col", frame.cursor.column}, {"visible", frame.cursor.visible}}},
      {"codes", std::move(codes)},
      {"fg", std::move(fg)},
      {"bg", std::move(bg)},
      {"text", std::move(text)},
      {"scheme", std::move(scheme)},
  };
  // The "pixels" key is absent, not null, in text mode or when the frame carries no surface.
  if (frame.graphics && frame.pixels != nullptr) dump["pixels"] = PixelRows(*frame.pixels);
  return dump.dump();
}

}  // namespace vlx
