// A table row on a screen line: each entry at its place by its column's
// rule, blanks between, nothing after the last entry.
#include "toolkit/laid_out_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vlx {
namespace {

struct PlaceCase {
  std::string_view entry;
  ColumnPlace place;
  std::string line;  // the entry alone at its place
};

TEST(LaidOutLine, EachRulePlacesTheEntry) {
  const PlaceCase cases[] = {
      {"Red", {3, Alignment::Left}, "  Red"},
      {".25", {6, Alignment::Right}, "   .25"},
      {"-", {6, Alignment::Right}, "     -"},
      // On the units column: the last whole digit, a fraction's bar, a word's start.
      {"7", {4, Alignment::Units}, "   7"},
      {"120.0", {4, Alignment::Units}, " 120.0"},
      {"4.15", {4, Alignment::Units}, "   4.15"},
      {"12.5", {4, Alignment::Units}, "  12.5"},
      {"5(Alt.)", {4, Alignment::Units}, "   5(Alt.)"},
      {"1/2", {4, Alignment::Units}, "  1/2"},
      {"GMV", {4, Alignment::Units}, "   GMV"},
      {"100", {3, Alignment::Units}, "100"},
  };
  for (const PlaceCase& c : cases) {
    const std::string_view entries[] = {c.entry};
    const ColumnPlace places[] = {c.place};
    EXPECT_EQ(LaidOutLine(entries, places), c.line) << c.entry;
  }
}

TEST(LaidOutLine, EmptyEntriesLeaveTheirPlacesBlankAndTheLineEndsAtTheLastEntry) {
  const std::string_view entries[] = {"3", "", "11.0", ""};
  const ColumnPlace places[] = {
      {2, Alignment::Units}, {6, Alignment::Units}, {11, Alignment::Units}, {16, Alignment::Units}};
  EXPECT_EQ(LaidOutLine(entries, places), " 3" + std::string(7, ' ') + "11.0");
}

}  // namespace
}  // namespace vlx
