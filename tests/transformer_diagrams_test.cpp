/*
 * Compares the three transformer bank drawings with one another and with the picture they share. A
 * substitute topic table makes the delta-wye item draw the shared picture alone, which gives a
 * baseline of lit pixels. The real drawings must contain that baseline and add their own lines,
 * and must not show lines that belong to another bank. The other tests sample the shared picture
 * in detail and check the return to the menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "electrical/transformer_banks.h"
#include "headless_fixture.h"
#include "lit_pixels.h"

namespace vlx {
namespace {

using testing::LitPixels;
using testing::Point;
using testing::PointSet;
using testing::Screen;

// The reference points into the run's session, so it must not be used after the Screen is gone.
// The cast is unchecked and relies on the session's surface being a GraphicsScreen.
const GraphicsScreen& Surface(const Screen& s) {
  return static_cast<const GraphicsScreen&>(*s.session().surface);
}

// A bank diagram with no connections of its own: the shared picture alone.
Destination FrameAlone(Session& s) { return ShowTransformerBank(s, OnlyVariant(3)); }

// A run where the delta-wye item shows the shared picture alone.
Screen FrameAloneScreen() {
  // The table is static so that it outlives this function, because the run it is handed to is
  // returned to the caller.
  static const TopicTable topics = {{Destination::DeltaWye, &FrameAlone}};
  return Screen("<Esc>O", false, std::make_shared<testing::ScratchFolder>(), std::nullopt, topics);
}

struct Diagram {
  const char* key;
  int caption_column;
  std::string caption;
  // Points must be picked where neither of the other two banks draws, since they are also checked
  // to be dark there.
  std::vector<Point> own;  // points on lines that only this diagram draws
};

const Diagram kDiagrams[] = {
    {"O", 24, "DELTA-WYE FOR POWER AND LIGHTING", {{200, 72}, {220, 48}, {460, 152}}},
    {"P", 23, "DELTA-DELTA FOR POWER AND LIGHTING", {{460, 80}, {490, 76}, {510, 76}}},
    {"Q", 24, "OPEN DELTA FOR LIGHTING AND POWER", {{200, 22}, {487, 150}, {530, 150}}},
};

TEST(TransformerDiagrams, EachDrawsTheWholeSharedPicture) {
  // The temporary Screen lasts until the end of this statement, long enough for its lit pixels to
  // be collected into the set.
  const PointSet frame = LitPixels(Surface(FrameAloneScreen()));
  // An empty baseline would be contained in any drawing and make the next check pass for nothing.
  ASSERT_FALSE(frame.empty());
  for (const Diagram& diagram : kDiagrams) {
    const Screen s(std::string("<Esc>") + diagram.key);
    const PointSet lit = LitPixels(Surface(s));
    // std::includes needs both ranges sorted alike, so PointSet has to iterate in order.
    EXPECT_TRUE(std::includes(lit.begin(), lit.end(), frame.begin(), frame.end())) << diagram.key;
    EXPECT_GT(lit.size(), frame.size()) << diagram.key;
  }
}

TEST(TransformerDiagrams, EachAddsItsOwnLinesAndCaption) {
  for (const Diagram& diagram : kDiagrams) {
    const Screen s(std::string("<Esc>") + diagram.key);
    ASSERT_TRUE(s.session().console.GraphicsShown()) << diagram.key;
    EXPECT_EQ(s.Text(25, diagram.caption_column, static_cast<int>(diagram.caption.size())),
              diagram.caption);
    const GraphicsScreen& surface = Surface(s);
    for (const Diagram& other : kDiagrams) {
      for (const auto& [x, y] : other.own) {
        // The expected value is true just for the diagram's own points. It compares addresses, so
        // both loops must go over kDiagrams by reference; copies would never match.
        EXPECT_EQ(surface.PixelAt(x, y), &other == &diagram)
            << diagram.key << " at (" << x << ", " << y << ") drawn by " << other.key;
      }
    }
  }
}

TEST(TransformerDiagrams, SharedPictureDetails) {
  const Screen s = FrameAloneScreen();
  const GraphicsScreen& surface = Surface(s);
  // Dark neighbours pin down the widths: a phase bus covers x 100 and 101 but not 99 or 102. The
  // bars of the ground symbol shrink by two pixels at both ends, from 534-546 to 536-544 to
  // 538-542.
  const std::pair<Point, bool> pixels[] = {
      // Phase buses two pixels wide, the neutral one.
      {{99, 100}, false}, {{100, 100}, true}, {{101, 100}, true}, {{102, 100}, false},
      {{520, 21}, true}, {{521, 179}, true}, {{540, 100}, true}, {{541, 100}, false},
      // The ground symbol below the neutral.
      {{534, 180}, true}, {{546, 180}, true}, {{536, 182}, true}, {{544, 182}, true},
      {{535, 182}, false}, {{538, 184}, true}, {{542, 184}, true}, {{537, 184}, false},
      // Cores and leads of the bottom transformer, which no bank may leave out.
      {{316, 160}, true}, {{324, 160}, true}, {{320, 160}, false},
      {{296, 178}, true}, {{345, 160}, true},
  };
  for (const auto& [point, lit] : pixels) {
    EXPECT_EQ(surface.PixelAt(point.first, point.second), lit)
        << "(" << point.first << ", " << point.second << ")";
  }
  EXPECT_EQ(s.Text(1, 15, 7), "PRIMARY");
  EXPECT_EQ(s.Text(1, 57, 9), "SECONDARY");
  EXPECT_EQ(s.Text(2, 13, 11), "A    B    C");
  EXPECT_EQ(s.Text(2, 68, 1), "N");
  EXPECT_EQ(s.Text(24, 37, 2), "H2");
  EXPECT_EQ(s.Text(22, 43, 2), "X1");
}

TEST(TransformerDiagrams, AnyKeyReturnsToTheElectricalMenu) {
  for (const char* diagram : {"O", "P", "Q"}) {
    for (const char* key : {"x", "<Esc>", "<Enter>", "<F1>"}) {
      const Screen s(std::string("<Esc>") + diagram + key);
      EXPECT_FALSE(s.session().console.GraphicsShown()) << diagram << key;
      // Esc must close the diagram without acting on the menu behind it, so it ends on the same
      // title as the other keys.
      EXPECT_EQ(s.Text(1, 25, 34), "ELECTRICAL CALCULATIONS AND TABLES") << diagram << key;
      EXPECT_EQ(s.Beeps(), 0) << diagram << key;
    }
  }
}

}  // namespace
}  // namespace vlx
