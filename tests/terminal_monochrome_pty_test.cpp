// Every text frame the program shows on the golden screens' key scripts
// and on opening each menu item, in each of the four presets, shown on a
// pseudo-terminal without colours: each bar is reversed across exactly the
// cells its colour spans in colour (its background), blanks included. On
// a VT100, which cannot hide the cursor, a hidden cursor is parked after
// every frame in the bottom right corner, outside every bar's text.
#include <curses.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "golden_cases.h"
#include "headless_fixture.h"
#include "platform/terminal/terminal_front_end.h"
#include "pty_harness.h"
#include "scoped_character_type.h"
#include "scoped_variable.h"
#include "terminal_frames.h"
#include "toolkit/color_scheme.h"

namespace vlx {
namespace {

// The key scripts: the golden screens', then each menu item opened.
std::vector<std::string> Scripts() {
  std::vector<std::string> scripts;
  for (const testing::GoldenCase& golden : testing::kGoldenCases) scripts.push_back(golden.keys);
  for (char item = 'A'; item <= 'S'; ++item) {
    scripts.push_back(std::string(1, item));
    scripts.push_back("<Esc>" + std::string(1, item));
  }
  return scripts;
}

// The text frames of every script (the first with the title screens) in
// scheme, each once.
std::vector<Frame> TextFrames(const ColorScheme& scheme) {
  std::vector<Frame> frames;
  std::set<std::string> seen;
  bool intro = true;
  for (const std::string& script : Scripts()) {
    testing::ScratchFolder folder;
    EXPECT_TRUE(WriteColorFile(folder.ColorFile(), scheme));
    HeadlessOptions options;
    options.keys = testing::Keys(script);
    options.session.show_intro = intro;
    options.session.color_file = folder.ColorFile();
    options.on_present = [&](const Frame& frame) {
      if (frame.graphics) return;
      std::string key(reinterpret_cast<const char*>(&frame.cells), sizeof frame.cells);
      key += std::to_string(frame.cursor.visible) + "," + std::to_string(frame.cursor.row) + "," +
             std::to_string(frame.cursor.column) + "," + std::to_string(frame.bars.fg) + "," +
             std::to_string(frame.bars.bg);
      if (seen.insert(key).second) frames.push_back(frame);
    };
    HeadlessRun run(AllTopics(), std::move(options));
    run.Run();
    intro = false;
  }
  return frames;
}

bool Reversed(int row, int column) {
  cchar_t cell{};
  mvwin_wch(stdscr, row, column, &cell);
  wchar_t text[CCHARW_MAX + 1] = {};
  attr_t attrs = 0;
  short pair = 0;
  getcchar(&cell, text, &attrs, &pair, nullptr);
  return (attrs & A_REVERSE) != 0;
}

struct MonochromeCase {
  const char* name;
  const char* term;
  const char* no_color;  // nullptr: unset
  bool parks_cursor;     // the terminal cannot hide the cursor
};

class MonochromeFramesTest : public ::testing::TestWithParam<MonochromeCase> {};

TEST_P(MonochromeFramesTest, BarsReversedWhereTheirColourSpansAndTheCursorParked) {
  const MonochromeCase& c = GetParam();
  const ScopedCharacterType restore;
  {
    ScopedVariable no_color("NO_COLOR", c.no_color);
    ScopedVariable all("LC_ALL", "C.UTF-8");
    PtyHarness pty(25, 80);
    std::string error;
    auto session = TerminalSession::OpenOn(pty.slave(), c.term, error);
    ASSERT_NE(session, nullptr) << error;
    TerminalFrontEnd front_end(std::move(session));
    for (const ColorPreset& preset : kColorPresets) {
      const std::vector<Frame> frames = TextFrames(preset.scheme);
      ASSERT_GT(frames.size(), 40u) << preset.caption;
      for (std::size_t n = 0; n < frames.size(); ++n) {
        const Frame& frame = frames[n];
        ShowNow(front_end, frame);
        const int bar_bg = frame.bars.bg & 15;
        const bool bars = (frame.bars.fg & 15) != bar_bg;
        int wrong = 0;
        for (int row = 0; row < kRows; ++row) {
          for (int column = 0; column < kColumns; ++column) {
            const bool in_bar = bars && (frame.cells[row][column].bg & 15) == bar_bg;
            if (Reversed(row, column) != in_bar && ++wrong <= 3) {
              ADD_FAILURE() << preset.caption << ", frame " << n << ": row " << row + 1 << " column "
                            << column + 1 << (in_bar ? " is in a bar but not reversed" : " is reversed");
            }
          }
        }
        int cursor_row = 0, cursor_column = 0;
        getyx(curscr, cursor_row, cursor_column);
        if (frame.cursor.visible) {
          EXPECT_EQ(cursor_row, frame.cursor.row - 1) << preset.caption << ", frame " << n;
          EXPECT_EQ(cursor_column, frame.cursor.column - 1) << preset.caption << ", frame " << n;
        } else if (c.parks_cursor) {
          EXPECT_EQ(cursor_row, kRows - 1) << preset.caption << ", frame " << n;
          EXPECT_EQ(cursor_column, kColumns - 1) << preset.caption << ", frame " << n;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, MonochromeFramesTest,
    ::testing::Values(MonochromeCase{"Vt100", "vt100", nullptr, true},
                      MonochromeCase{"NoColorOnAColourTerminal", "xterm-256color", "1", false}),
    [](const ::testing::TestParamInfo<MonochromeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vlx
