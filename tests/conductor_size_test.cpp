/*
 * Opens the wire size page with the script <Esc>G, types a current and reads the answers from the
 * screen. One entry gives two results, row 8 for the first group of insulation types and row 11
 * for the second, each with its own upper limit. The remaining tests cover the fixed text and its
 * colours, refused entries, and rules drawn after the shared rule strings were shortened.
 */
#include <gtest/gtest.h>

#include <string>

#include "electrical/conductor_size.h"
#include "headless_fixture.h"
#include "shortened_rules.h"

namespace vlx {
namespace {

using testing::Screen;

// The row as text from column 1, without the blanks that end it.
std::string Trimmed(const Screen& s, int row) {
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased and the result is empty.
  std::string text = s.Row(row);
  return text.erase(text.find_last_not_of(' ') + 1);
}

// Columns count from 1, so column 28 means 27 blanks in front; a column below 1 is not allowed.
std::string At(int column, const std::string& text) { return std::string(column - 1, ' ') + text; }

TEST(ConductorSize, SizesAndLimitsForBothGroups) {
  // The limits differ, 665 amps in row 8 and 560 in row 11, so 600 amps gives size 1500 above and
  // the limit message below. Spacing counts too: for 50 amps the 6 follows one blank in row 8 and
  // two in row 11.
  const struct {
    const char* amps;
    std::string thw_row;
    std::string tw_row;
  } cases[] = {
      {"15", At(28, "Minimum wire size= 14"), At(28, "Minimum wire size= 14")},
      {"50", At(28, "Minimum wire size= 6"), At(28, "Minimum wire size=  6")},
      {"560", At(28, "Minimum wire size= 1250"), At(28, "Minimum wire size= 2000")},
      {"600", At(28, "Minimum wire size= 1500"), At(24, "560 Amps is Maximum in table")},
      {"665", At(28, "Minimum wire size= 2000"), At(24, "560 Amps is Maximum in table")},
      {"700", At(24, "665 Amps is Maximum in table"), At(24, "560 Amps is Maximum in table")},
  };
  for (const auto& c : cases) {
    Screen s(std::string("<Esc>G") + c.amps + "<Enter>");
    EXPECT_EQ(Trimmed(s, 8), c.thw_row) << c.amps;
    EXPECT_EQ(Trimmed(s, 11), c.tw_row) << c.amps;
  }
}

TEST(ConductorSize, DrawsHeadingsRulesAndNote) {
  auto folder = std::make_shared<testing::ScratchFolder>();
  // Eight different numbers make each colour pair recognisable: 1 on 2 for rules and results, 3 on
  // 4 for the type headings and the note, 5 on 6 for the title.
  folder->WriteColorFile("1,2,3,4,5,6,7,8\r\n");
  Screen s("<Esc>G15<Enter>", false, folder);
  EXPECT_EQ(s.Row(1),
            "              ALLOWABLE AMP CAPACITIES OF INSULATED COPPER WIRE                 ");
  EXPECT_EQ(s.At(1, 15), (Cell{'A', 5, 6}));
  EXPECT_EQ(Trimmed(s, 2),
            "Ratings are for non-motor use and no more than 3 conductors in conduit/raceway");
  for (int row : {3, 5, 9}) EXPECT_EQ(s.Row(row), std::string(80, '=')) << row;
  EXPECT_EQ(s.At(3, 1), (Cell{'=', 1, 2}));
  EXPECT_EQ(Trimmed(s, 6),
            At(3, "Types RH/RHW/RUH(14,2)/THW/THWN/XHHW For 14,12,10 ga: FEP/FEPB/RHH/THHN/XHHW"));
  EXPECT_EQ(s.At(6, 3), (Cell{'T', 3, 4}));
  EXPECT_EQ(Trimmed(s, 10), At(3, "Types RUW(14-2), T, TW"));
  EXPECT_EQ(s.At(10, 3), (Cell{'T', 3, 4}));
  EXPECT_EQ(s.At(8, 28), (Cell{'M', 1, 2}));
  EXPECT_EQ(s.Text(23, 16, 48), " Ratings conform to National Electric Code 1971 ");
  EXPECT_EQ(s.At(23, 16), (Cell{' ', 3, 4}));
  EXPECT_EQ(s.Text(25, 1, 79),
            " [R] Re-calculate           [M] Electrical menu          [ESC] Electronic menu ");
  EXPECT_FALSE(s.CursorVisible());
}

TEST(ConductorSize, RefusalBlanksTheEntryRowBeforeAskingAgain) {
  // Zero, a negative number and an empty entry are each refused with one beep. The prompt fills
  // columns 30 to 40, and the cursor waits in column 42 with the old digits gone.
  for (const char* refused : {"0", "-3333", ""}) {
    Screen s(std::string("<Esc>G") + refused + "<Enter>");
    EXPECT_EQ(Trimmed(s, 4), At(30, "Enter Amps:")) << refused;
    EXPECT_EQ(s.CursorRow(), 4);
    EXPECT_EQ(s.CursorColumn(), 42);
    EXPECT_EQ(s.Beeps(), 1) << refused;
    EXPECT_EQ(s.Text(8, 1, 80), std::string(80, ' ')) << refused;
  }
}

TEST(ConductorSize, RulesFollowTheSharedRuleStrings) {
  const testing::AfterShortenedRules run(Destination::ConductorSize, &ConductorSizeTopic,
                                         "<Esc>G15<Enter>");
  const Screen& s = run.screen;
  // The rule now ends in column 79 and leaves column 80 blank, while the result must stay on row
  // 11.
  for (int row : {3, 5, 9}) EXPECT_EQ(s.Row(row), std::string(79, '=') + " ") << row;
  EXPECT_EQ(Trimmed(s, 11), At(28, "Minimum wire size= 14"));
}

}  // namespace
}  // namespace vlx
