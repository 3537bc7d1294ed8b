/*
 * Checks the Ohm's law calculator at two levels. The first tables call SolveOhmsLaw and
 * OhmsLawEntryUsable directly, to see which results are printed, on which row and with which mask,
 * and which entries are refused. The rest type keys into a Screen, from the menu key H through
 * four entries, and read back text, colours, cursor and beeps. At both levels 0 or an empty entry
 * means "not given", and exactly two positive values are needed.
 */
#include "electronics/ohms_law.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <ostream>

#include "case_names.h"
#include "headless_fixture.h"
#include "topic_helpers.h"

namespace vlx {
namespace {

using testing::Screen;
using testing::TitleText;

// Every print that one entry makes, in order: the row and the mask used.
// A name from the four values: "V12_I2_R0_P0".
std::string OhmsLawName(const OhmsLawValues& v) {
  return "V" + case_names::NumberName(v.volts) + "_I" + case_names::NumberName(v.amps) + "_R" +
         case_names::NumberName(v.ohms) + "_P" + case_names::NumberName(v.watts);
}

// The expected prints are compared in order and with their repeats, but without their values. The
// masks are views, so they must refer to text that outlives the case, as the constants below do.
struct SolveCase {
  OhmsLawValues given;
  std::vector<std::pair<int, std::string_view>> prints;
  friend void PrintTo(const SolveCase& c, std::ostream* os) { *os << OhmsLawName(c.given); }
};

class SolveOhmsLawTest : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolveOhmsLawTest, PrintsEachPositiveResultInFormulaOrder) {
  OhmsLawValues v = GetParam().given;
  std::vector<std::pair<int, std::string_view>> prints;
  for (const OhmsLawPrint& p : SolveOhmsLaw(v)) prints.emplace_back(p.row, p.mask);
  EXPECT_EQ(prints, GetParam().prints);
}

constexpr std::string_view kVolts4 = "Volts= ######.####";
// Three decimals instead of four apply when volts is worked out from amps and watts; the other two
// pairs that lack volts use kVolts4.
constexpr std::string_view kVolts3 = "Volts= ######.###";
constexpr std::string_view kAmps = "Amps= #####.####";
constexpr std::string_view kOhms = "Ohms= #########.####";
constexpr std::string_view kWatts = "Watts= ######.####";

// Volts, amps, ohms and watts have rows 10, 12, 14 and 16. Given values are not printed: 12 volts
// and 2 amps yield just ohms and watts. With ohms and watts given, amps is the result that is
// printed three times.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SolveOhmsLawTest,
    ::testing::Values(SolveCase{{12, 2, 0, 0}, {{14, kOhms}, {16, kWatts}}},
                      SolveCase{{10, 0, 5, 0}, {{12, kAmps}, {16, kWatts}}},
                      // With V and P given, ohms is printed by all three formulas.
                      SolveCase{{10, 0, 0, 5}, {{12, kAmps}, {14, kOhms}, {14, kOhms}, {14, kOhms}}},
                      SolveCase{{0, 2, 3, 0}, {{10, kVolts4}, {16, kWatts}}},
                      SolveCase{{0, 2, 0, 10}, {{10, kVolts3}, {14, kOhms}}},
                      SolveCase{{0, 0, 100, 1}, {{10, kVolts4}, {12, kAmps}, {12, kAmps}, {12, kAmps}}}),
    [](const auto& info) { return OhmsLawName(info.param.given); });

TEST(SolveOhmsLaw, TheLastPrintOfEachRowIsTheAnswer) {
  OhmsLawValues v{10, 0, 0, 5};
  const std::vector<OhmsLawPrint> prints = SolveOhmsLaw(v);
  // A wrong count has to end the test here, before the elements are indexed.
  ASSERT_EQ(prints.size(), 4u);
  // For 10 volts and 5 watts, amps is 5 / 10 = 0.5, and ohms is 20 by each route: 10 / 0.5, 10 *
  // 10 / 5 or 5 / (0.5 * 0.5). The three share a row, so the last one stays visible.
  EXPECT_DOUBLE_EQ(prints[0].value, 0.5);
  for (int i = 1; i < 4; ++i) EXPECT_DOUBLE_EQ(prints[i].value, 20) << i;
}

struct UsableCase {
  OhmsLawValues entry;
  bool usable;
  friend void PrintTo(const UsableCase& c, std::ostream* os) { *os << OhmsLawName(c.entry); }
};

class OhmsLawCheckTest : public ::testing::TestWithParam<UsableCase> {};

TEST_P(OhmsLawCheckTest, OnlyExactlyTwoNonNegativeValuesPass) {
  EXPECT_EQ(OhmsLawEntryUsable(GetParam().entry), GetParam().usable);
}

// Sign and count decide, not size: 0.001 volts with 1e9 watts passes, while 0, 1, 1, -0.5 fails
// although two of its values are positive.
INSTANTIATE_TEST_SUITE_P(
    Entries, OhmsLawCheckTest,
    ::testing::Values(UsableCase{{0, 0, 0, 0}, false}, UsableCase{{5, 0, 0, 0}, false},
                      UsableCase{{0, 0, 0, 5}, false}, UsableCase{{1, 2, 3, 0}, false},
                      UsableCase{{1, 2, 3, 4}, false}, UsableCase{{1, 2, 0, 0}, true},
                      UsableCase{{0, 0, 3, 4}, true}, UsableCase{{0.001, 0, 0, 1e9}, true},
                      // Negative entries are refused, also where the sums would pass.
                      UsableCase{{10, -2, 0, 0}, false}, UsableCase{{0, 1, 1, -0.5}, false},
                      UsableCase{{-3, 0, 0, 4}, false}),
    [](const auto& info) { return OhmsLawName(info.param.entry); });

// F4 colours (no colour file): text 15 on 1, bar 15 on 12.
constexpr Cell kBarCell{' ', 15, 12};

// The four entries typed in order, each ended by Enter.
std::string Entries(const std::string& v, const std::string& i, const std::string& r,
                    const std::string& p) {
  // H opens the calculator. An empty argument becomes a bare Enter, which leaves that value out,
  // so four Enters are sent whatever was typed.
  return "H" + v + "<Enter>" + i + "<Enter>" + r + "<Enter>" + p + "<Enter>";
}

// Keys to type and the two result lines they must produce. A line may have at most 22 characters,
// because the test pads it to that width with an unsigned subtraction.
struct PairCase {
  std::string keys;
  int first_row;
  std::string first;
  int second_row;
  std::string second;
  friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.keys; }
};

class OhmsLawPairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(OhmsLawPairTest, ShowsTheTwoUnknownsAndNotTheGivenValues) {
  const PairCase& c = GetParam();
  Screen s(c.keys);
  for (int row : {10, 12, 14, 16}) {
    // Columns 30 to 51 hold the longest result line, 20 characters for ohms, and two more cells
    // that must be blank.
    const std::string shown = s.Text(row, 30, 22);
    if (row == c.first_row) {
      EXPECT_EQ(shown, c.first + std::string(22 - c.first.size(), ' '));
    } else if (row == c.second_row) {
      EXPECT_EQ(shown, c.second + std::string(22 - c.second.size(), ' '));
    } else {
      EXPECT_EQ(shown, std::string(22, ' ')) << "row " << row;
    }
  }
  EXPECT_EQ(s.Beeps(), 0);
}

// 10 volts and 5 watts print ohms three times on row 14, yet one line is seen. 2 amps and 10 watts
// give 10 / 2 = 5.000 volts, with the three decimals of the other volts mask.
INSTANTIATE_TEST_SUITE_P(
    Pairs, OhmsLawPairTest,
    ::testing::Values(
        PairCase{Entries("12", "2", "", ""), 14, "Ohms=         6.0000", 16, "Watts=     24.0000"},
        PairCase{Entries("10", "", "4", ""), 12, "Amps=     2.5000", 16, "Watts=     25.0000"},
        PairCase{Entries("10", "", "", "5"), 12, "Amps=     0.5000", 14, "Ohms=        20.0000"},
        PairCase{Entries("", "2", "3", ""), 10, "Volts=      6.0000", 16, "Watts=     12.0000"},
        PairCase{Entries("", "2", "", "10"), 10, "Volts=      5.000", 14, "Ohms=         2.5000"},
        PairCase{Entries("", "", "100", "1"), 10, "Volts=     10.0000", 12, "Amps=     0.1000"}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

TEST(OhmsLaw, DrawsBarsPromptsAndRule) {
  Screen s(Entries("12", "2", "", ""));
  EXPECT_EQ(s.Row(1),
            "  D.C. OHMS LAW *      On the following inputs you may only input 2 values.     ");
  EXPECT_EQ(s.Row(2),
            "      ENTER only for the other two, otherwise erroneous answers will result.    ");
  EXPECT_EQ(s.At(2, 80), kBarCell);
  EXPECT_EQ(s.Text(5, 30, 15), "Enter Volts: 12");
  EXPECT_EQ(s.Text(6, 30, 14), "Enter Amps:  2");
  EXPECT_EQ(s.Text(7, 30, 13), "Enter Ohms:  ");
  EXPECT_EQ(s.Text(8, 30, 13), "Enter Watts: ");
  EXPECT_EQ(s.At(9, 1), (Cell{196, 15, 1}));
  EXPECT_EQ(s.At(9, 80), (Cell{196, 15, 1}));
  EXPECT_EQ(s.Text(25, 1, 79),
            " [R] Re calculate          [M] Electronics menu          [ESC] Electrical menu ");
  EXPECT_EQ(s.At(25, 2), (Cell{'[', 15, 12}));
  EXPECT_FALSE(s.CursorVisible());
}

TEST(OhmsLaw, WhileTypingTheBottomBarIsBlankAndTheCursorFollowsThePrompt) {
  Screen s("H12<Enter>");
  // Foreground equals background: the bar's space is already painted, but its key hints are not
  // there yet.
  EXPECT_EQ(s.At(25, 1), (Cell{' ', 12, 12}));
  EXPECT_EQ(s.At(25, 79), (Cell{' ', 12, 12}));
  EXPECT_EQ(s.CursorRow(), 6);
  // The amps prompt takes 13 columns from column 30, its two trailing blanks included, so typing
  // begins at 43.
  EXPECT_EQ(s.CursorColumn(), 43);
  EXPECT_TRUE(s.CursorVisible());
}

class OhmsLawErrorTest : public ::testing::TestWithParam<std::string> {};

TEST_P(OhmsLawErrorTest, ClearsBeepsAndBlinksInputError) {
  Screen s(GetParam());
  EXPECT_EQ(s.Beeps(), 1);
  // Blank rows 1 and 5 show that the heading and the prompts are gone once the message appears.
  EXPECT_EQ(s.Row(1), std::string(80, ' '));
  EXPECT_EQ(s.Row(5), std::string(80, ' '));
  EXPECT_EQ(s.Text(12, 34, 11), "Input Error");
  // Foreground 31 is the text colour 15 plus 16, its blinking form.
  EXPECT_EQ(s.At(12, 34), (Cell{'I', 31, 1}));
  EXPECT_EQ(s.Text(25, 1, 79),
            " [R] Re calculate          [M] Electronics menu          [ESC] Electrical menu ");
}

// No value, one, three or four values, text that is no number, and a negative value lead to the
// same screen.
INSTANTIATE_TEST_SUITE_P(
    Entries, OhmsLawErrorTest,
    ::testing::Values(Entries("", "", "", ""), Entries("12", "", "", ""),
                      Entries("", "", "", "7"), Entries("1", "2", "3", ""),
                      Entries("1", "2", "3", "4"), Entries("abc", "x", "", ""),
                      Entries("10", "-2", "", ""), Entries("", "1", "1", "-0.5")),
    [](const auto& info) { return case_names::KeysName(info.param); });

// 100 amps and 10000000 ohms give 100 * 1e7 = 1e9 volts and 100 * 100 * 1e7 = 1e11 watts, more
// digits than the six places before the point can hold.
TEST(OhmsLaw, AResultTooWideForItsMaskShowsTheOverflowForm) {
  Screen s(Entries("", "100", "10000000", ""));
  EXPECT_EQ(s.Text(10, 30, 20), "Volts= %1000000000  ");
  EXPECT_EQ(s.Text(16, 30, 22), "Watts= %100000000000  ");
}

struct KeyCase {
  std::string after;  // keys typed at the error screen
  std::string title;  // row 1 without its surrounding blanks
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.after; }
};

class OhmsLawErrorKeyTest : public ::testing::TestWithParam<KeyCase> {};

// The result screen's keys are checked with the other electronics calculators;
// the error screen waits in the same loop.
TEST_P(OhmsLawErrorKeyTest, RMAndEscLeaveInEitherCase) {
  // The four empty entries cause the error and its beep; a count still at 1 shows that the later
  // keys made no sound.
  Screen s(Entries("", "", "", "") + GetParam().after);
  EXPECT_EQ(TitleText(s), GetParam().title);
  EXPECT_EQ(s.Beeps(), 1);
}

// Row 1 of the entry screen without its outer blanks, which is how TitleText gives it; seeing it
// after R means that a new entry has begun.
const std::string kHeading =
    "D.C. OHMS LAW *      On the following inputs you may only input 2 values.";

INSTANTIATE_TEST_SUITE_P(Keys, OhmsLawErrorKeyTest,
                         ::testing::Values(KeyCase{"r", kHeading}, KeyCase{"xR", kHeading},
                                           KeyCase{"m", testing::kElectronicsTitle},
                                           KeyCase{"<F1>M", testing::kElectronicsTitle},
                                           KeyCase{"<Esc>", testing::kElectricalTitle}),
    [](const auto& info) { return case_names::KeysName(info.param.after); });

TEST(OhmsLaw, OtherKeysAreIgnoredSilentlyOnTheErrorScreen) {
  Screen s(Entries("", "", "", "") + "xq7 <F1><Up><Enter><BS>");
  EXPECT_EQ(s.Text(12, 34, 11), "Input Error");
  EXPECT_EQ(s.Beeps(), 1);
}

TEST(OhmsLaw, RStartsAgainWithNothingKept) {
  // The four bare Enters add nothing; had 12 and 2 been kept, they would lead to a result instead
  // of the error.
  Screen s(Entries("12", "2", "", "") + "r<Enter><Enter><Enter><Enter>");
  EXPECT_EQ(s.Text(12, 34, 11), "Input Error");
}

}  // namespace
}  // namespace vlx
