// Cost of showing frames through the terminal display: frames per second
// and bytes sent to a pseudo-terminal for a change of every cell, for a
// switch between two menu-like screens, and for a frame that did not
// change at all.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "../tests/pty_harness.h"
#include "platform/terminal/terminal_display.h"
#include "platform/terminal/terminal_session.h"

namespace vlx {
namespace {

// Writes text into row (1-based) from column (1-based) in fg on bg.
void Put(Frame& frame, int row, int column, std::string_view text, int fg, int bg) {
  for (std::size_t i = 0; i < text.size() && column - 1 + static_cast<int>(i) < kColumns; ++i) {
    frame.cells[row - 1][column - 1 + i] = Cell{static_cast<std::uint8_t>(text[i]),
                                                static_cast<std::uint8_t>(fg),
                                                static_cast<std::uint8_t>(bg)};
  }
}

// Every cell a different glyph and colour from its neighbours.
Frame BusyFrame(int seed) {
  Frame frame;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int n = row * kColumns + column + seed;
      frame.cells[row][column] = Cell{static_cast<std::uint8_t>(33 + n % 200),
                                      static_cast<std::uint8_t>(n % 16),
                                      static_cast<std::uint8_t>((n / 16 + seed) % 8)};
    }
  }
  frame.cursor.visible = false;
  return frame;
}

// A menu screen: title bar, double-line frame of nineteen items, key bar.
Frame MenuFrame(std::string_view title, std::string_view item_text) {
  Frame frame;
  for (auto& row : frame.cells) row.fill(Cell{32, 15, 1});
  Put(frame, 1, 1, std::string(kColumns, ' '), 15, 12);
  Put(frame, 1, 41 - static_cast<int>(title.size()) / 2, title, 15, 12);
  const std::string top = "\xC9" + std::string(58, '\xCD') + "\xBB";
  const std::string bottom = "\xC8" + std::string(58, '\xCD') + "\xBC";
  Put(frame, 3, 11, top, 15, 1);
  for (int item = 0; item < 19; ++item) {
    const int row = 4 + item;
    Put(frame, row, 11, "\xBA", 15, 1);
    Put(frame, row, 70, "\xBA", 15, 1);
    Put(frame, row, 14, std::string("[") + static_cast<char>('A' + item) + "]", 15, 1);
    Put(frame, row, 19, std::string(item_text) + " " + std::to_string(item + 1), 15, 1);
  }
  Put(frame, 23, 11, bottom, 15, 1);
  Put(frame, 25, 1, " Select a letter  [ESC] other menu  [0] exit" + std::string(35, ' '), 15, 12);
  frame.cursor.visible = false;
  return frame;
}

// A display on a fresh 80 x 25 pseudo-terminal whose output is counted.
struct PtyDisplay {
  PtyDisplay() : pty(kRows, kColumns, false) {
    std::string error;
    if (pty.ok()) session = TerminalSession::OpenOn(pty.slave(), "xterm-256color", error);
    if (session) display = std::make_unique<TerminalDisplay>(*session, nullptr);
  }
  PtyHarness pty;
  std::unique_ptr<TerminalSession> session;
  std::unique_ptr<TerminalDisplay> display;
};

// Presents the two frames in turn and reports rate and bytes per frame.
void PresentAlternately(benchmark::State& state, const Frame& first, const Frame& second) {
  PtyDisplay target;
  if (!target.display) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  target.display->Present(second);
  target.pty.Settle();
  const std::size_t before = target.pty.total_bytes();
  bool odd = false;
  for (auto _ : state) {
    target.display->Present(odd ? second : first);
    odd = !odd;
  }
  target.pty.Settle();
  const double frames = static_cast<double>(state.iterations());
  state.counters["frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["bytes_per_frame"] =
      static_cast<double>(target.pty.total_bytes() - before) / frames;
}

void BM_FullScreenChange(benchmark::State& state) {
  PresentAlternately(state, BusyFrame(0), BusyFrame(7));
}
BENCHMARK(BM_FullScreenChange)->UseRealTime();

void BM_MenuSwitch(benchmark::State& state) {
  PresentAlternately(state, MenuFrame("ELECTRONICS MENU", "Design or calculate a circuit, part"),
                     MenuFrame("ELECTRICAL CALCULATIONS AND TABLES", "Motor and wiring tables, item"));
}
BENCHMARK(BM_MenuSwitch)->UseRealTime();

void BM_UnchangedFrame(benchmark::State& state) {
  const Frame menu = MenuFrame("ELECTRONICS MENU", "Design or calculate a circuit, part");
  PresentAlternately(state, menu, menu);
}
BENCHMARK(BM_UnchangedFrame)->UseRealTime();

}  // namespace
}  // namespace vlx
