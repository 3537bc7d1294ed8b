/*
 * Feeds keys to a headless screen and compares the transformer lead drawing with fixed text cells
 * and pixels. The key L opens the picture; cells are counted from row 1 and column 1, pixels from
 * x 0 and y 0. Spot checks pin the lines and labels, and a sweep over the lit pixels then catches
 * strokes outside both. The last tests leave the picture with a key, to check the menu that
 * follows and a second visit.
 */
#include "electronics/transformer_leads.h"

#include <gtest/gtest.h>

#include "graphics/graphics_screen.h"
#include "headless_fixture.h"
#include "lit_pixels.h"
#include "topic_helpers.h"

namespace vlx {
namespace {

using testing::LitPixels;
using testing::Screen;
using testing::TitleText;

// The cast is unchecked, so it holds just while the session's surface really is a GraphicsScreen.
// Keep the Screen alive for as long as the reference is used.
const GraphicsScreen& Surface(const Screen& s) {
  return static_cast<const GraphicsScreen&>(*s.session().surface);
}

TEST(TransformerLeads, DrawsOnTheGraphicsScreenAndWaitsWithTheCursorHidden) {
  Screen s("L");
  EXPECT_TRUE(s.session().console.GraphicsShown());
  EXPECT_EQ(s.CursorRow(), 25);
  EXPECT_EQ(s.CursorColumn(), 79);
  EXPECT_FALSE(s.CursorVisible());
}

struct Label {
  int row;
  int column;
  const char* text;
};

TEST(TransformerLeads, LabelsStandInTheirCells) {
  Screen s("L");
  for (const Label& label :
       {Label{13, 5, "POWER TRANSFORMER"}, Label{2, 37, "YELLOW"}, Label{9, 37, "YELLOW/RED"},
        Label{16, 37, "GREEN/YELLOW"}, Label{22, 37, "BROWN"}, Label{7, 26, "BLACK"},
        Label{19, 26, "BLACK"}, Label{4, 52, "Filament of Rectifier tube or"},
        Label{9, 52, "low voltage for solid state."},
        Label{21, 52, "low voltage of solid state."}}) {
    // The label's own length sets how many cells are read, so whatever follows the label goes
    // unchecked here.
    const std::string text = label.text;
    EXPECT_EQ(s.Text(label.row, label.column, static_cast<int>(text.size())), text) << text;
  }
}

TEST(TransformerLeads, CoreLeadsAndWindingsOnTheirPixels) {
  Screen s("L");
  const GraphicsScreen& g = Surface(s);
  struct Pixel {
    int x;
    int y;
    bool lit;
  };
  // Unlit points sit one pixel past the ends, such as y 19 above a line starting at y 20, so a
  // line drawn too long fails as well as one too short.
  for (const Pixel& p : {
           // The core: x 250 and 260 from y 20 to 180.
           Pixel{250, 20, true},
           Pixel{250, 180, true},
           Pixel{260, 20, true},
           Pixel{260, 180, true},
           Pixel{250, 19, false},
           Pixel{260, 181, false},
           Pixel{255, 100, false},
           // Primary leads from x 200 to the winding at x 240.
           Pixel{200, 60, true},
           Pixel{240, 76, true},
           Pixel{199, 60, false},
           Pixel{240, 124, true},
           Pixel{200, 140, true},
           // The windings' arcs reach 6 pixels left of their centres.
           Pixel{234, 79, true},
           Pixel{234, 121, true},
           Pixel{268, 26, true},
           Pixel{268, 173, true},
           Pixel{241, 100, false},
           // Secondary leads from x 274 to 340.
           Pixel{274, 23, true},
           Pixel{340, 23, true},
           Pixel{341, 23, false},
           Pixel{340, 74, true},
           Pixel{340, 176, true},
       }) {
    EXPECT_EQ(g.PixelAt(p.x, p.y), p.lit) << p.x << "," << p.y;
  }
}

TEST(TransformerLeads, TapLabelsBlankTheirTapsFromColumn37) {
  Screen s("L");
  const GraphicsScreen& g = Surface(s);
  struct Tap {
    int y;
    int row;
    std::string_view label;
  };
  // A text row is 8 pixels high: y 125 falls in row 16 (120 to 127) and y 164 in row 21 (160 to
  // 167).
  for (const Tap& tap : {Tap{125, 16, "GREEN/YELLOW"}, Tap{164, 21, "BROWN/YELLOW"}}) {
    // Column 37 starts at x 36 * 8 = 288, so the tap has to be unbroken up to 287.
    for (int x = 274; x <= 287; ++x) EXPECT_TRUE(g.PixelAt(x, tap.y)) << x << "," << tap.y;
    // From column 37 on, the pixel row shows the letters alone.
    GraphicsScreen letters;
    for (std::size_t i = 0; i < tap.label.size(); ++i) {
      letters.PrintGlyph(tap.row, 37 + static_cast<int>(i), tap.label[i]);
    }
    // Dark pixels are compared too, so a tap line running on between the letters fails.
    for (int x = 288; x <= 340; ++x) {
      EXPECT_EQ(g.PixelAt(x, tap.y), letters.PixelAt(x, tap.y)) << x << "," << tap.y;
    }
  }
}

TEST(TransformerLeads, EveryLitPixelBelongsToTheDrawingOrToALabel) {
  Screen s("L");
  for (const auto& [x, y] : LitPixels(Surface(s))) {
    const bool in_drawing = x >= 200 && x <= 340 && y >= 20 && y <= 180;
    // Integer division finds the pixel's cell: x 288, y 125 gives row 16, column 37. A space there
    // means that no label accounts for the pixel.
    const bool in_label = s.At(y / 8 + 1, x / 8 + 1).code != ' ';
    EXPECT_TRUE(in_drawing || in_label) << x << "," << y;
  }
}

TEST(TransformerLeads, AnyKeyLeadsToTheElectronicsMenuInTextColours) {
  for (const char* key : {"x", "<Esc>", "M", "<F1>", "<Enter>"}) {
    Screen s(std::string("L") + key);
    EXPECT_FALSE(s.session().console.GraphicsShown()) << key;
    EXPECT_EQ(TitleText(s), testing::kElectronicsTitle) << key;
    EXPECT_EQ(s.At(22, 2), (Cell{' ', 15, 1})) << key;
    EXPECT_EQ(s.Beeps(), 0) << key;
  }
}

TEST(TransformerLeads, TheSecondVisitDrawsTheSamePicture) {
  Screen once("L");
  const auto first = LitPixels(Surface(once));
  // L opens the picture, x leaves it and L opens it again. Comparing the full lists of lit pixels
  // shows both leftovers and gaps.
  Screen twice("LxL");
  EXPECT_EQ(LitPixels(Surface(twice)), first);
}

}  // namespace
}  // namespace vlx
