// Start-up to the first frame on a pseudo-terminal that never answers
// (a bare pty, `script`, a test harness): opening the session, choosing
// how graphics are shown, and presenting the menu, for --graphics=auto
// against --graphics=text.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/pty_harness.h"
#include "platform/terminal/terminal_front_end.h"

namespace vlx {
namespace {

Frame FirstFrame() {
  Frame frame;
  for (auto& row : frame.cells) row.fill(Cell{32, 15, 1});
  const std::string title = "ELECTRONICS MENU";
  for (std::size_t i = 0; i < title.size(); ++i) {
    frame.cells[0][32 + i] = Cell{static_cast<std::uint8_t>(title[i]), 15, 4};
  }
  frame.cursor.visible = false;
  return frame;
}

void StartToFirstFrame(benchmark::State& state, TerminalGraphics graphics) {
  PtyHarness pty(25, 80, false);
  if (!pty.ok()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  const Frame frame = FirstFrame();
  for (auto _ : state) {
    std::string error;
    auto session = TerminalSession::OpenOn(pty.slave(), "xterm-256color", error);
    if (!session) {
      state.SkipWithError(error.c_str());
      return;
    }
    auto front_end = OpenTerminalOn(std::move(session), {graphics});
    front_end->platform().display.Present(frame);
    state.PauseTiming();
    front_end.reset();
    state.ResumeTiming();
  }
}

void BM_StartToFirstFrameAuto(benchmark::State& state) {
  StartToFirstFrame(state, TerminalGraphics::kAuto);
}
BENCHMARK(BM_StartToFirstFrameAuto)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StartToFirstFrameText(benchmark::State& state) {
  StartToFirstFrame(state, TerminalGraphics::kText);
}
BENCHMARK(BM_StartToFirstFrameText)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vlx
