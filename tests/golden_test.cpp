// Every reference table, menu and diagram compared whole with a reviewed
// file under tests/golden/: the screen (text, colours, cursor, beeps) and,
// for a diagram, the graphics surface as a PBM picture. With
// VLX_REWRITE_GOLDEN=1 the test writes the files instead, for review with
// git diff; it never rewrites them on its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "case_names.h"
#include "golden_cases.h"
#include "golden_compare.h"
#include "golden_files.h"
#include "golden_render.h"
#include "headless_fixture.h"
#include "topic_screen_checks.h"

namespace vlx {
namespace {

using testing::CheckGolden;
using testing::Screen;

using testing::GoldenCase;
using testing::kGoldenCases;

// The first line of every screen file: what the colour numbers of the run stand for.
constexpr const char* kColourKey =
    "colours: fg 1 TextFg, 3 AccentFg, 5 BarFg, 7 RuleFg (+16 blinking); "
    "bg 2 TextBg, 4 AccentBg, 6 BarBg, 8 RuleBg\n";

std::filesystem::path GoldenPath(const GoldenCase& c, const char* extension) {
  return std::filesystem::path(VLX_GOLDEN_DIR) / (case_names::WordsName(c.what) + extension);
}

class GoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTest, MatchesItsReviewedFiles) {
  const GoldenCase& c = GetParam();
  // Every colour slot distinct, so that a cell in the wrong slot shows.
  const Screen s(c.keys, false, testing::DistinctColours());
  ASSERT_EQ(s.run->console().GraphicsShown(), c.diagram) << c.keys;
  CheckGolden(GoldenPath(c, ".screen"), kColourKey + testing::ScreenGolden(s),
              &testing::DescribeScreenDifferences);
  if (c.diagram) {
    CheckGolden(GoldenPath(c, ".pbm"), testing::SurfacePbm(s), &testing::DescribePbmDifferences);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenTest, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& info) { return case_names::WordsName(info.param.what); });

}  // namespace
}  // namespace vlx
