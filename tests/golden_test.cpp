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
#include "golden_compare.h"
#include "golden_files.h"
#include "golden_render.h"
#include "headless_fixture.h"
#include "topic_screen_checks.h"

namespace vlx {
namespace {

using testing::CheckGolden;
using testing::Screen;

struct GoldenCase {
  const char* what;  // words that name the case and its files
  const char* keys;  // from the electronics menu, without the intro
  bool diagram;      // whether the surface is compared too
  friend void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.what; }
};

const GoldenCase kGoldenCases[] = {
    {"electronics menu", "", false},
    {"electrical menu", "<Esc>", false},
    {"resistor colour code", "K", false},
    {"wire size table", "<Esc>H", false},
    {"conduit fill table", "<Esc>I", false},
    {"single phase motor currents", "<Esc>R", false},
    {"three phase motor currents", "<Esc>S", false},
    {"transformer leads", "L", true},
    {"timer 555 monostable", "Am1<Enter>10<Enter>n", true},
    {"timer 555 astable", "Aa1000<Enter>60<Enter>.1<Enter>N", true},
    {"attenuator t pad", "B1600<Enter>600<Enter>20<Enter>", true},
    {"attenuator h pad", "B2600<Enter>600<Enter>20<Enter>", true},
    {"attenuator pi pad", "B3600<Enter>600<Enter>20<Enter>", true},
    {"attenuator o pad", "B4600<Enter>600<Enter>20<Enter>", true},
    {"attenuator t pad unequal", "B1600<Enter>150<Enter>20<Enter>", true},
    {"attenuator pi pad unequal", "B3600<Enter>150<Enter>20<Enter>", true},
    {"universal motor", "<Esc>J", true},
    {"split phase motor", "<Esc>K", true},
    {"capacitor start motor", "<Esc>L", true},
    {"psc motor", "<Esc>M", true},
    {"shaded pole motor", "<Esc>N", true},
    {"delta wye bank", "<Esc>O", true},
    {"delta delta bank", "<Esc>P", true},
    {"open delta bank", "<Esc>Q", true},
};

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
