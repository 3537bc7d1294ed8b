/*
 * Draws a frame in double-line box characters, leaving the cells inside it as they were.
 */
#include "electronics/choice_box.h"

#include <string>

namespace vlx {
namespace {

constexpr int kLeftColumn = 19;
constexpr int kRightColumn = 60;
// Columns 20 to 59 lie between the corners: 60 - 19 - 1 = 40 edge characters.
constexpr int kInnerWidth = kRightColumn - kLeftColumn - 1;

}  // namespace

void DrawChoiceBox(Session& s, int top_row, int bottom_row) {
  const std::string edge(kInnerWidth, '\xCD');
  s.Use(Slot::RuleFg, Slot::RuleBg);
  s.PrintAt(top_row, kLeftColumn, "\xC9" + edge + "\xBB");
  for (int row = top_row + 1; row < bottom_row; ++row) {
    s.PrintAt(row, kLeftColumn, "\xBA");
    s.PrintAt(row, kRightColumn, "\xBA");
  }
  s.PrintAt(bottom_row, kLeftColumn, "\xC8" + edge + "\xBC");
  s.Use(Slot::TextFg, Slot::TextBg);
}

}  // namespace vlx
