#include "platform/headless/headless_run.h"

#include <nlohmann/json.hpp>

#include "places/program.h"
#include "platform/cp437.h"

namespace vlx {

HeadlessRun::HeadlessRun(const TopicTable& topics, HeadlessOptions options)
    : platform_(std::move(options.keys), options.stop_after, std::move(options.on_present)),
      session_(platform_.platform, topics, std::move(options.session)) {}

RunEnd HeadlessRun::Run() {
  try {
    RunProgram(session_);
    ended_ = true;
    return RunEnd::ProgramEnded;
  } catch (const ScriptEnded&) {
    return RunEnd::KeysExhausted;
  } catch (const StopTimeReached&) {
    return RunEnd::StopTime;
  }
}

std::string HeadlessRun::TextAt(int row, int column, int length) const {
  std::string out;
  const CellRow& cells = console().Cells()[row - 1];
  for (int c = column; c < column + length && c <= kColumns; ++c) {
    AppendUtf8(out, Cp437ToUnicode(cells[c - 1].code));
  }
  return out;
}

std::string HeadlessRun::RowText(int row) const { return TextAt(row, 1, kColumns); }

void HeadlessRun::WriteTextDump(std::ostream& out) const {
  for (int row = 1; row <= kRows; ++row) out << RowText(row) << '\n';
  out << "beeps " << Beeps() << '\n';
}

void HeadlessRun::WriteJsonDump(std::ostream& out) const {
  using nlohmann::json;
  const Frame frame = console().Snapshot();
  json codes = json::array(), fg = json::array(), bg = json::array(), text = json::array();
  for (int row = 0; row < kRows; ++row) {
    json code_row = json::array(), fg_row = json::array(), bg_row = json::array();
    for (const Cell& cell : frame.cells[row]) {
      code_row.push_back(cell.code);
      fg_row.push_back(cell.fg);
      bg_row.push_back(cell.bg);
    }
    codes.push_back(std::move(code_row));
    fg.push_back(std::move(fg_row));
    bg.push_back(std::move(bg_row));
    text.push_back(RowText(row + 1));
  }
  json scheme = json::object();
  for (std::size_t i = 0; i < kSlotNames.size(); ++i) {
    scheme[std::string(kSlotNames[i])] = session_.scheme.values[i];
  }
  json dump = {
      {"mode", frame.graphics ? "graphics" : "text"},
      {"ended", ended_},
      {"time", Elapsed()},
      {"beeps", Beeps()},
      {"cursor",
       {{"row", frame.cursor.row}, {"col", frame.cursor.column}, {"visible", frame.cursor.visible}}},
      {"codes", std::move(codes)},
      {"fg", std::move(fg)},
      {"bg", std::move(bg)},
      {"text", std::move(text)},
      {"scheme", std::move(scheme)},
  };
  if (frame.graphics && frame.pixels != nullptr) {
    json pixels = json::array();
    for (int y = 0; y < kPixelHeight; ++y) {
      std::string line(kPixelWidth, '.');
      for (int x = 0; x < kPixelWidth; ++x) {
        if ((*frame.pixels)[y * kPixelWidth + x]) line[x] = '#';
      }
      pixels.push_back(std::move(line));
    }
    dump["pixels"] = std::move(pixels);
  }
  out << dump.dump() << '\n';
}

}  // namespace vlx
