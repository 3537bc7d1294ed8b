/*
 * Drives the decibel screen with scripted keys and checks what then stands on the display. A
 * Screen is built from a key string that starts with F, which opens this screen; a digit then
 * chooses levels or powers, and the reference and the measured value follow, both ended by Enter.
 * Text, colours, cursor and beeps are read once the keys are used up. Two tables cover results and
 * refused references, and single tests the layout, the prompts and the selection keys.
 */
#include "electronics/decibel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "case_names.h"
#include "headless_fixture.h"
#include "toolkit/key_bars.h"
#include "topic_helpers.h"

namespace vlx {
namespace {

using testing::Screen;
using testing::TitleText;

constexpr const char* kTitle = "DECIBEL CALCULATIONS";

struct DecibelCase {
  // Typed after the F that opens the screen. The first digit is the choice, so 1.775 here means
  // choice 1 and a reference of .775.
  const char* keys;
  const char* shown;  // from row 13, column 28
};

void PrintTo(const DecibelCase& c, std::ostream* os) { *os << c.keys; }

class DecibelResultTest : public ::testing::TestWithParam<DecibelCase> {};

TEST_P(DecibelResultTest, ShowsTheResultThroughTheMask) {
  Screen s(std::string("F") + GetParam().keys);
  const std::string shown = GetParam().shown;
  // Reads one cell more than the expected text, so a longer result or a character left behind it
  // fails.
  EXPECT_EQ(s.Text(13, 28, static_cast<int>(shown.size()) + 1), shown + " ");
  EXPECT_EQ(s.Text(25, 1, 79), kElectronicsResultBar);
  EXPECT_EQ(s.Beeps(), 0);
}

// 10.001 is choice 1 with reference .001, and 1 against .001 gives 20 x 3 = 60.0. Results too wide
// for the field appear with % in front and no decimals: 1e50 against 1 is 1000 dB, 1e-5 is -100.
// An empty measured entry ends as undefined, like a negative one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecibelResultTest,
    ::testing::Values(DecibelCase{"11<Enter>10<Enter>", "db Gain or Loss=  20.0"},
                      DecibelCase{"11<Enter>.5<Enter>", "db Gain or Loss=  -6.0"},
                      DecibelCase{"1.775<Enter>.775<Enter>", "db Gain or Loss=   0.0"},
                      DecibelCase{"21<Enter>2<Enter>", "db Gain or Loss=   3.0"},
                      DecibelCase{"21<Enter>.001<Enter>", "db Gain or Loss= -30.0"},
                      // The field holds at most 999.9 and -99.9.
                      DecibelCase{"11<Enter>1e50<Enter>", "db Gain or Loss= %1000 "},
                      DecibelCase{"21<Enter>1e-10<Enter>", "db Gain or Loss= %-100 "},
                      DecibelCase{"11<Enter>1e-5<Enter>", "db Gain or Loss= %-100 "},
                      DecibelCase{"10.001<Enter>1<Enter>", "db Gain or Loss=  60.0"},
                      // A measured value with no logarithm keeps the flow.
                      DecibelCase{"11<Enter><Enter>", "db Gain or Loss= undefined"},
                      DecibelCase{"22<Enter>-4<Enter>", "db Gain or Loss= undefined"}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

TEST(Decibel, SelectionScreenLayoutAndColours) {
  Screen s = testing::InDistinctColours("F");
  EXPECT_EQ(s.Text(1, 30, 20), kTitle);
  EXPECT_EQ(s.At(1, 1), (Cell{' ', 5, 6}));  // tabbed in the bar colours
  EXPECT_EQ(s.At(1, 30), (Cell{'D', 5, 6}));
  EXPECT_EQ(s.At(1, 80), (Cell{' ', 6, 6}));  // the blank bar behind
  EXPECT_EQ(s.Text(3, 25, 31), "1) Voltage or Current gain/loss");
  EXPECT_EQ(s.At(3, 25), (Cell{'1', 1, 2}));
  EXPECT_EQ(s.Text(4, 25, 18), "2) Power gain/loss");
  // The rule under the choices has colours of its own, unlike the one above the result, which
  // takes the text colours.
  EXPECT_EQ(s.At(6, 1), (Cell{196, 7, 8}));
  EXPECT_EQ(s.At(6, 80), (Cell{196, 7, 8}));
  EXPECT_EQ(s.Text(25, 1, 79),
            "[Select 1 or 2]           [M] Electronics menu           [ESC] Electrical menu ");
  EXPECT_EQ(s.At(25, 1), (Cell{'[', 5, 6}));
}

TEST(Decibel, PromptsAndResultRuleInTheTextColours) {
  Screen s = testing::InDistinctColours("F11<Enter>10<Enter>");
  EXPECT_EQ(s.Text(8, 18, 53), "Enter reference voltage/current( >0 )(.775V=0 dbm): 1");
  EXPECT_EQ(s.Text(9, 18, 33), "Enter measured voltage/current: 1");
  EXPECT_EQ(s.At(11, 1), (Cell{196, 1, 2}));
  EXPECT_EQ(s.At(11, 80), (Cell{196, 1, 2}));
  EXPECT_EQ(s.At(13, 28), (Cell{'d', 1, 2}));
}

TEST(Decibel, PowerPromptsStandAtColumn27) {
  Screen s("F24<Enter>");
  EXPECT_EQ(s.Text(8, 27, 29), "Enter reference power (>0): 4");
  EXPECT_EQ(s.Text(9, 27, 22), "Enter measured power: ");
  EXPECT_EQ(s.Text(25, 1, 79), std::string(79, ' '));
  EXPECT_EQ(s.CursorRow(), 9);
  // The entry starts right after the prompt: column 27 plus 22 characters is 49.
  EXPECT_EQ(s.CursorColumn(), 49);
}

struct RefusedReference {
  const char* keys;
  int prompt_column;
  int entry_column;
  const char* left_after;  // what stands from the entry column on
};

void PrintTo(const RefusedReference& c, std::ostream* os) { *os << c.keys; }

class DecibelReferenceTest : public ::testing::TestWithParam<RefusedReference> {};

// A refused reference does not lead on to the second prompt: the entry is blanked, the cursor
// returns to where it began and row 9 stays empty.
TEST_P(DecibelReferenceTest, ZeroOrLessBeepsBlanksAndAsksOnTheSameRow) {
  const RefusedReference& c = GetParam();
  Screen s(std::string("F") + c.keys);
  EXPECT_EQ(s.Beeps(), 1);
  EXPECT_EQ(s.Text(8, c.prompt_column, 6), "Enter ");
  EXPECT_EQ(s.Text(8, c.entry_column, 4), c.left_after);
  EXPECT_EQ(s.CursorRow(), 8);
  EXPECT_EQ(s.CursorColumn(), c.entry_column);
  EXPECT_EQ(s.Text(9, 1, 80), std::string(80, ' '));
}

// The dash belongs to the entry: 1-2.5 is choice 1 and then -2.5. An empty entry and the letters
// abc are refused in the same way.
INSTANTIATE_TEST_SUITE_P(Kinds, DecibelReferenceTest,
                         ::testing::Values(RefusedReference{"1-2.5<Enter>", 18, 70, "    "},
                                           RefusedReference{"1<Enter>", 18, 70, "    "},
                                           RefusedReference{"2-2<Enter>", 27, 55, "    "},
                                           // 30 columns end at 56; the entry's third cell goes too.
                                           RefusedReference{"2abc<Enter>", 27, 55, "    "}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

TEST(Decibel, SelectionKeys) {
  struct Case {
    const char* keys;
    const char* title;
    long beeps;
  };
  // M works in either case. In the last string r, 3, F1 and Enter are no choices here, so they
  // beep once each, four in all, and the title stays.
  for (const Case& c :
       {Case{"Fm", testing::kElectronicsTitle, 0}, Case{"FM", testing::kElectronicsTitle, 0},
        Case{"F<Esc>", testing::kElectricalTitle, 0}, Case{"Fr3<F1><Enter>", kTitle, 4}}) {
    Screen s(c.keys);
    EXPECT_EQ(TitleText(s), c.title) << c.keys;
    EXPECT_EQ(s.Beeps(), c.beeps) << c.keys;
  }
}

}  // namespace
}  // namespace vlx
