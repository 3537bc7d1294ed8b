#include "electrical/wire_ampacity.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace vlx {
namespace {

struct BandEdge {
  double amps;
  std::optional<std::string_view> thw;
  std::optional<std::string_view> tw;
};

// Each band closes at its own rating and opens just above the one before.
constexpr BandEdge kBandEdges[] = {
    {0.01, "14", "14"},
    {15, "14", "14"},
    {15.01, "12", "12"},
    {40, "8", " 8"},
    {40.01, "8", " 6"},
    {45, "8", " 6"},
    {45.01, "6", " 6"},
    {85, "4", " 2"},
    {85.01, "3", " 2"},
    {150, "0", "000"},
    {560, "1250", "2000"},
    {560.01, "1250", std::nullopt},
    {665, "2000", std::nullopt},
    {665.01, std::nullopt, std::nullopt},
    {1e9, std::nullopt, std::nullopt},
};

TEST(WireAmpacity, BothLookupsAtEveryBandEdge) {
  for (const BandEdge& edge : kBandEdges) {
    EXPECT_EQ(SizeForAmpsThw(edge.amps), edge.thw) << edge.amps << " A";
    EXPECT_EQ(SizeForAmpsTw(edge.amps), edge.tw) << edge.amps << " A";
  }
}

// The lookups take the first size that is large enough, which is only the
// smallest one while both ratings grow with the size.
TEST(WireAmpacity, RatingsGrowWithTheSizeInBothGroups) {
  for (std::size_t i = 1; i < kCopperAmpacity.size(); ++i) {
    EXPECT_GT(kCopperAmpacity[i].thw_amps, kCopperAmpacity[i - 1].thw_amps) << i;
    EXPECT_GT(kCopperAmpacity[i].tw_amps, kCopperAmpacity[i - 1].tw_amps) << i;
  }
}

}  // namespace
}  // namespace vlx
