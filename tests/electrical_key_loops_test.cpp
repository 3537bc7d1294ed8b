// The key waits that end the electrical calculators and tables, and Esc
// while a value is typed.
#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.h"

namespace vlx {
namespace {

using testing::Screen;

struct TopicRun {
  const char* name;
  std::string to_key_loop;  // from the electronics menu to the topic's last key wait
  int title_column;
  std::string title;
  bool recalculates;  // R starts again
};

// Each key string begins with Esc, which goes from the electronics menu to the electrical one; the
// next letter picks the topic and the rest fills its entries. In the first row B is followed by
// 120, 10 and .8, each closed with Enter, and the run then rests at the key wait.
const TopicRun kRuns[] = {
    {"true power", "<Esc>B120<Enter>10<Enter>.8<Enter>", 28, "TRUE POWER CALCULATIONS", true},
    {"watts", "<Esc>C120<Enter>10<Enter>1<Enter>", 24, "CALCULATE 1 Θ AND 3 Θ WATTS / KW", true},
    {"amps", "<Esc>D1<Enter>230<Enter>1<Enter>1<Enter>", 27, "CALCULATE 1 Θ AND 3 Θ AMPS", true},
    {"pump", "<Esc>E100<Enter>50<Enter>1<Enter>.5<Enter>", 30, "CALCULATE HORSEPOWER", true},
    {"conductor size", "<Esc>G15<Enter>", 15, "ALLOWABLE AMP CAPACITIES", true},
    {"wire table", "<Esc>H", 3, "STANDARD COPPER WIRE SIZES", false},
    {"conduit table", "<Esc>I", 9, "MAXIMUM NUMBER OF CONDUCTORS", false},
};

// Screen columns of a UTF-8 text: every byte that does not continue a character.
int Columns(const std::string& text) {
  int columns = 0;
  // Θ is the two bytes CE 98; 98 masked with C0 gives 80 and adds nothing, so the amps title
  // counts 26 columns though it holds 28 bytes.
  for (unsigned char c : text) columns += (c & 0xC0) != 0x80;
  return columns;
}

bool ShowsTitle(const Screen& s, const TopicRun& run) {
  return s.Text(1, run.title_column, Columns(run.title)) == run.title;
}

bool ShowsElectricalMenu(const Screen& s) {
  return s.session().active_menu == 2 &&
         s.Text(1, 25, 34) == "ELECTRICAL CALCULATIONS AND TABLES";
}

bool ShowsElectronicsMenu(const Screen& s) {
  return s.session().active_menu == 1 && s.Text(1, 32, 16) == "ELECTRONICS MENU";
}

TEST(ElectricalKeyLoops, OtherKeysBeepAndTheScreenStays) {
  for (const TopicRun& run : kRuns) {
    // A calculator beeps for x, Enter and F1, three in all. A table has nothing to recalculate, so
    // r is one more wrong key there and makes four.
    const std::string others = run.recalculates ? "x<Enter><F1>" : "xr<Enter><F1>";
    Screen s(run.to_key_loop + others);
    EXPECT_EQ(s.Beeps(), run.recalculates ? 3 : 4) << run.name;
    EXPECT_TRUE(ShowsTitle(s, run)) << run.name;
    EXPECT_FALSE(s.CursorVisible()) << run.name;
  }
}

TEST(ElectricalKeyLoops, MLeadsToTheElectricalMenuAndEscToTheElectronicsMenu) {
  for (const TopicRun& run : kRuns) {
    EXPECT_TRUE(ShowsElectricalMenu(Screen(run.to_key_loop + "M"))) << run.name;
    EXPECT_TRUE(ShowsElectricalMenu(Screen(run.to_key_loop + "m"))) << run.name;
    EXPECT_TRUE(ShowsElectronicsMenu(Screen(run.to_key_loop + "<Esc>"))) << run.name;
  }
}

TEST(ElectricalKeyLoops, RStartsTheCalculatorAfresh) {
  for (const TopicRun& run : kRuns) {
    // In the tables R only beeps, which the first test covers.
    if (!run.recalculates) continue;
    for (const char* again : {"R", "r"}) {
      Screen s(run.to_key_loop + again);
      EXPECT_TRUE(ShowsTitle(s, run)) << run.name;
      // The title looks the same before and after R, so the visible cursor is what tells a new
      // entry from the key wait, where it is hidden.
      EXPECT_TRUE(s.CursorVisible()) << run.name;
      EXPECT_EQ(s.Text(11, 1, 80), std::string(80, ' ')) << run.name;
      EXPECT_EQ(s.Text(25, 1, 79), std::string(79, ' ')) << run.name;
      EXPECT_EQ(s.Beeps(), 0) << run.name;
    }
  }
}

TEST(ElectricalKeyLoops, EscWhileTypingReturnsToTheElectricalMenu) {
  // Esc comes after some digits, as in B12, or at an entry still empty, as in G. Either way it
  // goes back one level, whereas at the closing key wait it leads to the electronics menu.
  for (const char* keys : {"<Esc>B12<Esc>", "<Esc>B120<Enter>10<Enter><Enter>4<Esc>",
                           "<Esc>C120<Enter><Esc>", "<Esc>D1<Enter>230<Enter>1<Enter><Esc>",
                           "<Esc>E1<Enter>1<Enter>1<Enter>5<Enter><Esc>", "<Esc>G<Esc>"}) {
    EXPECT_TRUE(ShowsElectricalMenu(Screen(keys))) << keys;
  }
}

}  // namespace
}  // namespace vlx
