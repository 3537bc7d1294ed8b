// Cost of showing frames through the terminal display: frames per second
// and bytes sent to a pseudo-terminal for a change of every cell, for a
// switch between two menu-like screens, for a frame that did not change at
// all, and for a diagram as a kitty or a sixel picture.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "../tests/pty_harness.h"
#include "app/topics.h"
#include "platform/headless/headless_run.h"
#include "platform/headless/key_script.h"
#include "platform/terminal/output/pixel_presenter.h"
#include "platform/terminal/output/terminal_display.h"
#include "platform/terminal/session/terminal_session.h"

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

// The surface of the diagram the real program shows after keys.
PixelPlane DiagramSurface(const std::string& keys) {
  HeadlessOptions options;
  options.keys = std::get<std::vector<Key>>(ParseKeyScript(keys));
  options.session.show_intro = false;
  options.session.color_file = "/nonexistent/VLXCOLOR.DAT";
  PixelPlane surface;
  options.on_present = [&](const Frame& frame) {
    if (frame.graphics && frame.pixels != nullptr) surface = *frame.pixels;
  };
  HeadlessRun(AllTopics(), std::move(options)).Run();
  return surface;
}

// Presents frame and has it shown at once, as when the program waits.
void PresentNow(TerminalDisplay& display, const Frame& frame) {
  display.Present(frame);
  display.ShowPending();
}

// A display on a fresh 80 x 25 pseudo-terminal whose output is counted;
// graphics through protocol (nullptr: as text).
struct PtyDisplay {
  explicit PtyDisplay(std::unique_ptr<PictureProtocol> protocol = nullptr)
      : pty(kRows, kColumns, false) {
    setenv("LC_ALL", "C.UTF-8", 1);
    std::string error;
    if (pty.ok()) session = TerminalSession::OpenOn(pty.slave(), "xterm-256color", error);
    std::unique_ptr<GraphicsPresenter> presenter;
    if (protocol) {
      presenter = std::make_unique<PixelPresenter>(pty.slave(), std::move(protocol),
                                                   std::make_pair(8, 16));
    }
    if (session) display = std::make_unique<TerminalDisplay>(*session, std::move(presenter));
  }
  PtyHarness pty;
  std::unique_ptr<TerminalSession> session;
  std::unique_ptr<TerminalDisplay> display;
};

// Presents the two frames in turn and reports rate and bytes per frame.
void PresentAlternately(benchmark::State& state, const Frame& first, const Frame& second,
                        std::unique_ptr<PictureProtocol> protocol = nullptr) {
  PtyDisplay target(std::move(protocol));
  if (!target.display) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  PresentNow(*target.display, second);
  target.pty.Settle();
  const std::size_t before = target.pty.total_bytes();
  bool odd = false;
  for (auto _ : state) {
    PresentNow(*target.display, odd ? second : first);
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

// One character typed at a prompt of a menu-like screen, and taken back:
// one cell and the cursor change.
void BM_TypedCharacter(benchmark::State& state) {
  Frame before = MenuFrame("ELECTRONICS MENU", "Design or calculate a circuit, part");
  before.cursor = {24, 30, true};
  Frame after = before;
  after.cells[23][29] = Cell{'5', 15, 1};
  after.cursor.column = 31;
  PresentAlternately(state, before, after);
}
BENCHMARK(BM_TypedCharacter)->UseRealTime();

void BM_UnchangedFrame(benchmark::State& state) {
  const Frame menu = MenuFrame("ELECTRONICS MENU", "Design or calculate a circuit, part");
  PresentAlternately(state, menu, menu);
}
BENCHMARK(BM_UnchangedFrame)->UseRealTime();

// Two diagrams in turn, so that each frame sends a whole picture.
void PresentDiagrams(benchmark::State& state, std::unique_ptr<PictureProtocol> protocol) {
  const PixelPlane monostable = DiagramSurface("Am1<Enter>10<Enter>n");
  const PixelPlane astable = DiagramSurface("Aa1000<Enter>60<Enter>.1<Enter>N");
  Frame first;
  first.graphics = true;
  first.pixels = &monostable;
  Frame second = first;
  second.pixels = &astable;
  PresentAlternately(state, first, second, std::move(protocol));
}

void BM_DiagramKitty(benchmark::State& state) {
  PresentDiagrams(state, std::make_unique<KittyProtocol>());
}
BENCHMARK(BM_DiagramKitty)->UseRealTime();

void BM_DiagramSixel(benchmark::State& state) {
  PresentDiagrams(state, std::make_unique<SixelProtocol>());
}
BENCHMARK(BM_DiagramSixel)->UseRealTime();

}  // namespace
}  // namespace vlx
