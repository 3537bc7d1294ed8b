// The graphics screen as a topic uses it: entered from the text screen,
// drawn on and labelled through the session's console, dumped, and left.
#include "graphics/graphics_mode.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "graphics/font8x8.h"
#include "headless_fixture.h"

namespace vlx {
namespace {

using testing::Screen;

// A line across row 16 (y 120-127) at y 125, a label over it whose third
// cell (x 88-95) is a blank, a line down through that blank, and a label
// that runs past column 80 onto the next row.
constexpr DiagramStep kProbe[] = {
    LineStep{0, 125, 639, 125},
    LabelStep{16, 10, "T1 X"},
    LineStep{90, 100, 90, 150},
    LabelStep{3, 79, "ABC"},
};

// The probe on the graphics screen until a key is pressed.
void PlayProbe(Session& s) {
  PlayDiagram(s, EnterGraphics(s), kProbe);
  CloseDiagram(s);
}

Destination ShowProbe(Session& s) {
  PlayProbe(s);
  return Destination::ElectricalMenu;
}

const TopicTable& ProbeTopics() {
  static const TopicTable table = {{Destination::UniversalMotor, &ShowProbe}};
  return table;
}

// The probe shown and waiting for its key.
Screen ProbeScreen() {
  return Screen("<Esc>J", false, std::make_shared<testing::ScratchFolder>(), std::nullopt, ProbeTopics());
}

bool Lit(const Frame& frame, int x, int y) {
  return (*frame.pixels)[static_cast<std::size_t>(y) * kPixelWidth + x] != 0;
}

bool GlyphLit(char c, int x, int y) {
  return (Glyph8x8(static_cast<std::uint8_t>(c))[y % 8] >> (7 - x % 8)) & 1;
}

TEST(GraphicsMode, LabelsPrintedThroughTheConsoleEraseTheLineAndALaterLineCrossesThem) {
  const Screen s = ProbeScreen();
  const Frame frame = s.run->console().Snapshot();
  ASSERT_TRUE(frame.graphics);
  ASSERT_NE(frame.pixels, nullptr);
  for (int x = 72; x <= 103; ++x) {
    if (x >= 88 && x <= 95) continue;  // the blank, crossed by the later line
    EXPECT_EQ(Lit(frame, x, 125), GlyphLit("T1 X"[(x - 72) / 8], x, 125)) << x;
  }
  for (int x = 88; x <= 95; ++x) EXPECT_EQ(Lit(frame, x, 125), x == 90) << x;
  EXPECT_TRUE(Lit(frame, 71, 125));
  EXPECT_TRUE(Lit(frame, 104, 125));
  for (int y = 120; y <= 127; ++y) EXPECT_TRUE(Lit(frame, 90, y)) << y;
  EXPECT_TRUE(frame.glyph_intact[15][9]);
  EXPECT_FALSE(frame.glyph_intact[15][11]) << "the line crosses the blank";
  EXPECT_EQ(s.Text(16, 10, 4), "T1 X");
}

TEST(GraphicsMode, PrintingPastColumn80GoesOnAtColumn1OfTheNextRow) {
  const Screen s = ProbeScreen();
  const Frame frame = s.run->console().Snapshot();
  EXPECT_EQ(s.Text(3, 79, 2), "AB");
  EXPECT_EQ(s.Text(4, 1, 1), "C");
  for (int y = 24; y < 32; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(Lit(frame, x, y), GlyphLit('C', x, y)) << x << "," << y;
  }
  EXPECT_TRUE(frame.glyph_intact[3][0]);
}

TEST(GraphicsMode, JsonDumpCarriesThePixelsAndOnlyThePrintedCharacters) {
  const Screen s = ProbeScreen();
  std::ostringstream out;
  s.run->WriteJsonDump(out);
  const auto dump = nlohmann::json::parse(out.str());
  EXPECT_EQ(dump["mode"], "graphics");
  ASSERT_EQ(dump["pixels"].size(), 200u);
  EXPECT_EQ(dump["pixels"][0], std::string(640, '.'));
  const std::string row125 = dump["pixels"][125];
  ASSERT_EQ(row125.size(), 640u);
  EXPECT_EQ(row125.substr(0, 72), std::string(72, '#'));
  EXPECT_EQ(row125.substr(88, 8), "..#.....");
  EXPECT_EQ(dump["pixels"][110].get<std::string>()[90], '#');
  // Codes: the labels, and 32 wherever nothing was printed (even under lines).
  EXPECT_EQ(dump["text"][15].get<std::string>(), std::string(9, ' ') + "T1 X" + std::string(67, ' '));
  EXPECT_EQ(dump["codes"][15][10], '1');
  EXPECT_EQ(dump["codes"][15][0], 32);
  EXPECT_EQ(dump["codes"][2][78], 'A');
  EXPECT_EQ(dump["codes"][0], nlohmann::json(std::vector<int>(80, 32)));
}

// Enters graphics in the bar colours; after the diagram, clears the text
// screen and ends the run, so the test sees the colours the diagram left.
Destination ShowProbeThenClear(Session& s) {
  s.Use(Slot::BarFg, Slot::BarBg);
  PlayProbe(s);
  s.console.ClearScreen();
  return Destination::End;
}

TEST(GraphicsMode, AfterLeavingAClearedTextScreenShowsTheTextColours) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  const TopicTable topics = {{Destination::UniversalMotor, &ShowProbeThenClear}};
  const Screen s("<Esc>Jx", false, folder, std::nullopt, topics);
  EXPECT_EQ(s.end, RunEnd::ProgramEnded);
  EXPECT_FALSE(s.run->console().GraphicsShown());
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      ASSERT_EQ(s.At(row, column), (Cell{' ', 1, 2})) << row << "," << column;
    }
  }
  std::ostringstream out;
  s.run->WriteJsonDump(out);
  const auto dump = nlohmann::json::parse(out.str());
  EXPECT_EQ(dump["mode"], "text");
  EXPECT_FALSE(dump.contains("pixels"));
}

}  // namespace
}  // namespace vlx
