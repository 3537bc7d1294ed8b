#include "electrical/wire_ampacity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace vlx {
namespace {

constexpr double kAbove = std::numeric_limits<double>::infinity();

// The sizes in order with their ratings and the texts the lookups give,
// written out here so that a changed rating in the data shows.
struct Size {
  int thw_amps;
  std::string_view thw;
  int tw_amps;
  std::string_view tw;
};

constexpr Size kSizes[] = {
    {15, "14", 15, "14"},       {20, "12", 20, "12"},       {30, "10", 30, "10"},
    {45, "8", 40, " 8"},        {65, "6", 55, " 6"},        {85, "4", 70, " 4"},
    {100, "3", 80, " 3"},       {115, "2", 95, " 2"},       {130, "1", 110, " 1"},
    {150, "0", 125, "0"},       {175, "00", 145, "00"},     {200, "000", 165, "000"},
    {230, "0000", 195, "0000"}, {255, "250", 215, "250"},   {285, "300", 240, "300"},
    {310, "350", 260, "350"},   {335, "400", 280, "400"},   {380, "500", 320, "500"},
    {420, "600", 355, "600"},   {460, "700", 385, "700"},   {475, "750", 400, "750"},
    {490, "800", 410, "800"},   {520, "900", 435, "900"},   {545, "1000", 455, "1000"},
    {590, "1250", 495, "1250"}, {625, "1500", 520, "1500"}, {650, "1750", 545, "1750"},
    {665, "2000", 560, "2000"},
};

struct Group {
  const char* name;
  std::optional<std::string_view> (*lookup)(double);
  int Size::*amps;
  std::string_view Size::*text;
};

constexpr Group kGroups[] = {
    {"THW", &SizeForAmpsThw, &Size::thw_amps, &Size::thw},
    {"TW", &SizeForAmpsTw, &Size::tw_amps, &Size::tw},
};

// Each band opens just above the rating before it (the first at 0) and
// closes at its own rating; just above the last rating there is no size.
TEST(WireAmpacity, BothLookupsAtEveryBandEdge) {
  for (const Group& group : kGroups) {
    double previous = 0;
    for (const Size& size : kSizes) {
      const double opens = previous == 0 ? 0 : std::nextafter(previous, kAbove);
      const double closes = size.*group.amps;
      EXPECT_EQ(group.lookup(opens), size.*group.text) << group.name << " at " << opens << " A";
      EXPECT_EQ(group.lookup(closes), size.*group.text) << group.name << " at " << closes << " A";
      previous = closes;
    }
    EXPECT_EQ(group.lookup(std::nextafter(previous, kAbove)), std::nullopt) << group.name;
    EXPECT_EQ(group.lookup(1e9), std::nullopt) << group.name;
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
