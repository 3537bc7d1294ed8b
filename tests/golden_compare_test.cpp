#include "golden_compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "golden_render.h"
#include "headless_fixture.h"

namespace vlx {
namespace {

using testing::DescribePbmDifferences;
using testing::DescribeScreenDifferences;
using testing::Lines;

// The rendering with one character of one line replaced; the line is
// counted from 1 and the position in code points.
std::string WithCharacter(const std::string& rendering, std::size_t line, std::size_t point,
                          const std::string& replacement) {
  std::string out;
  std::size_t n = 0;
  for (const std::string& l : Lines(rendering)) {
    ++n;
    if (n == line) {
      auto points = testing::CodePoints(l);
      points.at(point) = replacement;
      std::string changed;
      for (const auto& p : points) changed += p;
      out += changed + "\n";
    } else {
      out += l + "\n";
    }
  }
  return out;
}

TEST(GoldenCompare, NamesTheSectionRowAndColumnOfAChangedCell) {
  const std::string golden = testing::ScreenGolden(testing::Screen("K"));
  // Line 2 is row 1 of the text, line 28 row 1 of the foreground, line 54
  // row 1 of the background; "07|" puts column c at code point c + 2.
  struct Case {
    std::size_t line, point;
    const char* replacement;
    const char* named;
  };
  const Case cases[] = {
      {2 + 6, 2 + 18, "9", "(text row 07, column 18)"},
      {2 + 2, 2 + 80, "X", "(text row 03, column 80)"},  // after a row of box lines
      {28 + 24, 2 + 80, "X", "(fg row 25, column 80)"},
      {54, 2 + 1, "X", "(bg row 01, column 1)"},
  };
  for (const Case& c : cases) {
    const std::string changed = WithCharacter(golden, c.line, c.point, c.replacement);
    ASSERT_TRUE(changed != golden) << c.named;
    const std::string description = DescribeScreenDifferences(golden, changed);
    EXPECT_NE(description.find(c.named), std::string::npos) << description;
    EXPECT_EQ(std::count(description.begin(), description.end(), '\n'), 3) << description;
  }
}

TEST(GoldenCompare, ShowsTheFirstFewDifferingLinesAndCountsTheRest) {
  const std::string golden = testing::ScreenGolden(testing::Screen("K"));
  const std::string other = testing::ScreenGolden(testing::Screen("<Esc>"));
  const std::string description = DescribeScreenDifferences(golden, other);
  EXPECT_EQ(std::count(description.begin(), description.end(), '\n'),
            3 * static_cast<long>(testing::kDifferencesShown) + 1)
      << description;
  EXPECT_NE(description.find(" more differing lines"), std::string::npos) << description;
  EXPECT_NE(DescribeScreenDifferences(golden, golden + "extra\n").find("(no line)"),
            std::string::npos);
}

TEST(GoldenCompare, NamesEachChangedPixelByItsCoordinates) {
  const std::string golden = testing::SurfacePbm(testing::Screen("L"));
  // Pixel (x, y) is character x of line y + 3.
  std::string changed = WithCharacter(golden, 3 + 150, 7, "1");
  changed = WithCharacter(changed, 3 + 0, 639, "1");
  EXPECT_EQ(DescribePbmDifferences(golden, changed),
            "pixel (639, 0): golden 0, now 1\npixel (7, 150): golden 0, now 1\n2 pixels differ\n");
  EXPECT_EQ(DescribePbmDifferences(golden, golden), "");
  EXPECT_NE(DescribePbmDifferences(golden, "P1\n640 100\n").find("size differs"),
            std::string::npos);
}

}  // namespace
}  // namespace vlx
