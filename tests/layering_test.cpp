// The source folders are layers: a file may include its own layer and the
// ones below, never one above; a topic's calculation module stands apart,
// on numbers/ alone. The front ends under platform/ sit above the
// program they run, which knows them only through toolkit/platform.h. A
// stray include fails here before it tangles the layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace vlx {
namespace {

const std::filesystem::path kSourceFolder = std::filesystem::path(VLX_SOURCE_DIR) / "src";

// Bottom first. A path belongs to the first layer whose prefix it starts with.
struct Layer {
  std::string prefix;
  int rank;
};
const std::vector<Layer> kLayers = {
    {"numbers/", 0},
    {"console/", 1},
    {"toolkit/platform.h", 2},
    {"toolkit/key.h", 2},
    {"platform/cp437", 2},
    {"toolkit/", 3},
    {"graphics/", 4},
    {"places/", 5},
    {"electronics/", 6},
    {"electrical/", 6},
    {"platform/screen_report", 7},
    {"platform/headless/", 7},
    {"platform/terminal/", 7},
    {"platform/web/", 7},
    {"commands/", 7},
    {"app/", 8},
};

int RankOf(const std::string& path) {
  for (const Layer& layer : kLayers) {
    if (path.starts_with(layer.prefix)) return layer.rank;
  }
  ADD_FAILURE() << "no layer for " << path;
  return -1;
}

struct Include {
  std::string from;
  std::string to;
};

std::vector<Include> ProjectIncludes() {
  static const std::regex include_line(R"re(^#include "([^"]+)")re");
  std::vector<Include> includes;
  for (const auto& item : std::filesystem::recursive_directory_iterator(kSourceFolder)) {
    const std::string extension = item.path().extension().string();
    if (!item.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const std::string from = item.path().lexically_relative(kSourceFolder).generic_string();
    std::ifstream in(item.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch match;
      if (std::regex_search(line, match, include_line)) includes.push_back({from, match[1]});
    }
  }
  return includes;
}

TEST(Layering, NoIncludeRunsUpALayer) {
  const std::vector<Include> includes = ProjectIncludes();
  ASSERT_GT(includes.size(), 100u);
  for (const Include& include : includes) {
    EXPECT_LE(RankOf(include.to), RankOf(include.from)) << include.from << " includes " << include.to;
  }
}

TEST(Layering, NoTopicPlaceOrToolkitFileKnowsAFrontEnd) {
  for (const Include& include : ProjectIncludes()) {
    if (include.from.starts_with("platform/") || include.from.starts_with("app/")) continue;
    EXPECT_FALSE(include.to.starts_with("platform/")) << include.from << " includes " << include.to;
  }
}

bool IsCalculationModule(const std::string& path) {
  return path.find("_calc.") != std::string::npos;
}

// A topic's calculation module (`<topic>_calc.{h,cpp}` in the topic's
// folder) is plain functions and data: it includes numbers/, other
// calculation modules and a topic's table of data (a file that includes
// nothing of the project above numbers/, as the ampacity table), so that the
// screen, calc and draw all can call it.
TEST(Layering, CalculationModulesIncludeOnlyNumbersAndOtherCalculations) {
  const std::vector<Include> includes = ProjectIncludes();
  const auto is_data = [&includes](const std::string& path) {
    if (!path.starts_with("electronics/") && !path.starts_with("electrical/")) return false;
    return std::none_of(includes.begin(), includes.end(), [&path](const Include& include) {
      return include.from == path && !include.to.starts_with("numbers/");
    });
  };
  int modules = 0;
  for (const Include& include : includes) {
    if (!IsCalculationModule(include.from)) continue;
    ++modules;
    EXPECT_TRUE(include.to.starts_with("numbers/") || IsCalculationModule(include.to) ||
                is_data(include.to))
        << include.from << " includes " << include.to;
  }
  EXPECT_GT(modules, 0);
}

// The calculators of `voltarix calc` call the topics' calculation modules,
// never a screen: from the topic folders they include _calc headers only.
TEST(Layering, CalculatorsIncludeNoScreen) {
  for (const Include& include : ProjectIncludes()) {
    const bool calculators = include.from.starts_with("commands/") &&
                             include.from.find("_calculators.") != std::string::npos;
    if (!calculators) continue;
    if (!include.to.starts_with("electronics/") && !include.to.starts_with("electrical/")) continue;
    EXPECT_TRUE(IsCalculationModule(include.to)) << include.from << " includes " << include.to;
  }
}

// What only the terminal needs (its text view of the graphics surface, say)
// lives in its folder; the program reaches it only through its front end.
TEST(Layering, OnlyTheCommandReachesIntoTheTerminalFrontEnd) {
  for (const Include& include : ProjectIncludes()) {
    if (!include.to.starts_with("platform/terminal/")) continue;
    EXPECT_TRUE(include.from.starts_with("platform/terminal/") || include.from.starts_with("app/"))
        << include.from << " includes " << include.to;
  }
}

}  // namespace
}  // namespace vlx
