// The keys that end the electronics calculators sharing the usual result
// loop: R again, M the electronics menu, Esc the electrical menu, every
// other key ignored without a beep; Esc while typing leaves for the menu.
#include <gtest/gtest.h>

#include "case_names.h"
#include "headless_fixture.h"
#include "topic_helpers.h"

namespace vlx {
namespace {

using testing::Screen;
using testing::TitleText;

struct Shown {
  int row;
  int column;
  const char* text;
};

struct Calculator {
  const char* name;
  const char* to_result;  // keys from the menu to the result screen
  Shown result;           // a text of that result screen
  Shown first;            // a text the topic shows first when started again
  const char* typing;     // keys from the menu into the middle of an entry
};

void PrintTo(const Calculator& c, std::ostream* os) { *os << c.name; }

bool Shows(const Screen& s, const Shown& shown) {
  return s.Text(shown.row, shown.column, static_cast<int>(std::string(shown.text).size())) ==
         shown.text;
}

class ResultKeysTest : public ::testing::TestWithParam<Calculator> {};

TEST_P(ResultKeysTest, MInEitherCaseLeavesForTheElectronicsMenu) {
  for (const char* key : {"m", "M"}) {
    Screen s(std::string(GetParam().to_result) + key);
    EXPECT_EQ(TitleText(s), testing::kElectronicsTitle) << key;
    EXPECT_EQ(s.session().active_menu, 1) << key;
  }
}

TEST_P(ResultKeysTest, EscLeavesForTheElectricalMenu) {
  Screen s(std::string(GetParam().to_result) + "<Esc>");
  EXPECT_EQ(TitleText(s), testing::kElectricalTitle);
}

TEST_P(ResultKeysTest, OtherKeysAreIgnoredSilently) {
  Screen s(std::string(GetParam().to_result) + "x7<F1><Enter>0");
  EXPECT_TRUE(Shows(s, GetParam().result));
  EXPECT_EQ(s.Beeps(), 0);
}

TEST_P(ResultKeysTest, RInEitherCaseStartsAgainOnACleanScreen) {
  for (const char* key : {"r", "R"}) {
    Screen s(std::string(GetParam().to_result) + key);
    EXPECT_TRUE(Shows(s, GetParam().first)) << key;
    EXPECT_FALSE(Shows(s, GetParam().result)) << key;
  }
}

TEST_P(ResultKeysTest, EscWhileTypingLeavesForTheElectronicsMenu) {
  Screen s(std::string(GetParam().typing) + "<Esc>");
  EXPECT_EQ(TitleText(s), testing::kElectronicsTitle);
}

INSTANTIATE_TEST_SUITE_P(Calculators, ResultKeysTest,
                         ::testing::Values(Calculator{"decibels",
                                                      "F11<Enter>10<Enter>",
                                                      {13, 28, "db Gain or Loss=  20.0"},
                                                      {3, 25, "1) Voltage or Current gain/loss"},
                                                      "F21<Enter>"},
                                           Calculator{"Ohm's law",
                                                      "H12<Enter>2<Enter><Enter><Enter>",
                                                      {14, 30, "Ohms=         6.0000"},
                                                      {5, 30, "Enter Volts: "},
                                                      "H12<Enter>3"},
                                           Calculator{"parallel resistors",
                                                      "I100<Enter>100<Enter><Enter>",
                                                      {4, 50, "R total=       50.0000"},
                                                      {3, 15, "Enter value of R1:  "},
                                                      "I100<Enter>5"},
                                           Calculator{"resonance",
                                                      "J1<Enter>1<Enter>",
                                                      {8, 24, "Resonant Frequency=     159,236 Hz"},
                                                      {3, 27, "Enter Capacitance in ufd: "},
                                                      "J1<Enter>2"}),
                         [](const auto& info) { return case_names::WordsName(info.param.name); });

}  // namespace
}  // namespace vlx
