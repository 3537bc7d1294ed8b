#include "toolkit/asking.h"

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

// The entries the probe read, in order.
std::vector<std::string> entries;

constexpr int kPromptRow = 5;
constexpr int kStartColumn = 34;  // right behind a 19-character prompt from column 15

// A topic that asks for one entry, keeps it, and waits for a key.
Destination EntryProbe(Session& s) {
  s.console.ClearScreen();
  s.PrintAt(kPromptRow, 15, "Enter the value:   ");
  entries.push_back(LineEditor(s));
  WaitForAnyKey(s);
  return s.ActiveMenuPlace();
}

// The probe stands in for electronics item H and electrical item F.
const TopicTable kProbeTopics = {{Destination::OhmsLaw, &EntryProbe},
                                 {Destination::Speed, &EntryProbe}};

// Opens the probe with menu_keys and types at its prompt.
Screen ProbeRun(const std::string& typed, const std::string& menu_keys = "H") {
  entries.clear();
  return Screen(menu_keys + typed, false, std::make_shared<testing::ScratchFolder>(),
                std::nullopt, kProbeTopics);
}

struct EntryCase {
  const char* typed;
  std::string entry;
  long beeps;
  friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.typed; }
};

class EntryTextTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryTextTest, KeepsWhatWasTypedWithoutTheEnter) {
  const EntryCase& c = GetParam();
  Screen s = ProbeRun(c.typed);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0], c.entry);
  EXPECT_EQ(s.Beeps(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EntryTextTest,
    ::testing::Values(EntryCase{"<Enter>", "", 0}, EntryCase{"12a5<Enter>", "12a5", 0},
                      EntryCase{"-1.5 e<Enter>", "-1.5 e", 0},
                      EntryCase{"12<BS>3<Enter>", "13", 0},
                      EntryCase{"12<Left>3<Enter>", "13", 0},
                      EntryCase{"<BS><Left>5<Enter>", "5", 0},
                      EntryCase{"1<BS><BS>2<Enter>", "2", 0},
                      EntryCase{"1<Up><Right><Down>2<Enter>", "12", 0},
                      EntryCase{"<F1><Enter>", std::string("\0;", 2), 0},
                      EntryCase{"<F1><BS><Enter>", std::string(1, '\0'), 0},
                      EntryCase{"<F1><BS><BS>7<Enter>", "7", 0},
                      EntryCase{"<#7><Enter>", "\a", 1},
                      EntryCase{"<Tab>5<Enter>", "\t5", 0}),
    [](const auto& info) { return case_names::KeysName(info.param.typed); });

TEST(LineEditor, AfterEnterTheCursorIsHiddenAtColumn1OfTheRowBelow) {
  Screen s = ProbeRun("42<Enter>");
  EXPECT_EQ(s.Text(kPromptRow, kStartColumn, 3), "42 ");
  EXPECT_EQ(s.CursorRow(), kPromptRow + 1);
  EXPECT_EQ(s.CursorColumn(), 1);
  EXPECT_FALSE(s.CursorVisible());
}

TEST(LineEditor, WhileTypingTheCursorIsShownBehindTheEcho) {
  Screen s = ProbeRun("42");
  EXPECT_EQ(s.CursorRow(), kPromptRow);
  EXPECT_EQ(s.CursorColumn(), kStartColumn + 2);
  EXPECT_TRUE(s.CursorVisible());
}

TEST(LineEditor, TakingBackErasesTheCellAndNeverThePrompt) {
  Screen s = ProbeRun("12<BS><Left><BS>");
  EXPECT_EQ(s.Text(kPromptRow, 15, 22), "Enter the value:      ");
  EXPECT_EQ(s.CursorColumn(), kStartColumn);
  EXPECT_EQ(s.Beeps(), 0);
}

TEST(LineEditor, IgnoredArrowsNeitherEchoNorMove) {
  Screen s = ProbeRun("1<Up><Right><Down>");
  EXPECT_EQ(s.Text(kPromptRow, kStartColumn, 3), "1  ");
  EXPECT_EQ(s.CursorColumn(), kStartColumn + 1);
}

TEST(LineEditor, AKeyWithoutCharacterEchoesAsTwoCells) {
  Screen s = ProbeRun("<F1>");
  EXPECT_EQ(s.At(kPromptRow, kStartColumn).code, 0);
  EXPECT_EQ(s.At(kPromptRow, kStartColumn + 1).code, ';');
  EXPECT_EQ(s.CursorColumn(), kStartColumn + 2);
}

TEST(LineEditor, ControlKeysActThroughTheConsole) {
  Screen s = ProbeRun("<#7><Tab>");
  EXPECT_EQ(s.Beeps(), 1);
  // Ctrl+G draws nothing; Tab blanks up to the next tab stop, column 41.
  EXPECT_EQ(s.CursorColumn(), 41);
  EXPECT_EQ(s.Text(kPromptRow, kStartColumn, 7), "       ");
}

// 44 characters fill columns 34 to 77, the last ones the entry may use.
const std::string kFullEntry(44, '9');

struct RefusalCase {
  std::string typed;
  std::string entry;  // empty when the entry is still open
  long beeps;
  std::string codes_77_to_79;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << case_names::KeysName(c.typed);
  }
};

// The character codes of columns 77 to 79 of the prompt row.
std::string CodesFrom77(const Screen& s) {
  std::string codes;
  for (int column = 77; column <= 79; ++column) {
    codes += static_cast<char>(s.At(kPromptRow, column).code);
  }
  return codes;
}

class ColumnLimitTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ColumnLimitTest, NothingTypedStaysInColumn78) {
  const RefusalCase& c = GetParam();
  Screen s = ProbeRun(c.typed);
  EXPECT_EQ(s.Beeps(), c.beeps);
  EXPECT_EQ(CodesFrom77(s), c.codes_77_to_79);
  if (c.entry.empty()) {
    EXPECT_EQ(s.CursorColumn(), 78);
    EXPECT_TRUE(entries.empty());
  } else {
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], c.entry);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnLimitTest,
    ::testing::Values(
        // The 45th character is refused at once, with no further key typed.
        RefusalCase{kFullEntry + "5", "", 1, "9  "},
        // A key already waiting is read by the refusal and lost.
        RefusalCase{kFullEntry + "57<Enter>", kFullEntry, 1, "9  "},
        // After the lost key, editing goes on as before.
        RefusalCase{kFullEntry + "5x<BS>8<Enter>", kFullEntry.substr(1) + "8", 1, "8  "},
        // F1 from column 77: its second cell lands in 78 and is taken back.
        RefusalCase{kFullEntry.substr(1) + "<F1>", "", 1, std::string("\0  ", 3)},
        RefusalCase{kFullEntry.substr(1) + "<F1>x<Enter>", kFullEntry.substr(1) + '\0', 1,
                    std::string("\0  ", 3)},
        // F1 from column 78 fills 78 and 79: both cells are taken back.
        RefusalCase{kFullEntry + "<F1>", "", 2, "9  "},
        RefusalCase{kFullEntry + "<F1>12<Enter>", kFullEntry, 2, "9  "}),
    [](const auto& info) { return case_names::KeysName(info.param.typed); });

TEST(LineEditor, EscLeavesForTheElectronicsMenuDroppingTheEntry) {
  Screen s = ProbeRun("12<Esc>");
  EXPECT_TRUE(entries.empty());
  EXPECT_EQ(testing::TitleText(s), testing::kElectronicsTitle);
  EXPECT_EQ(s.session().active_menu, 1);
}

TEST(LineEditor, EscLeavesForTheElectricalMenuUnderIt) {
  Screen s = ProbeRun("12<Esc>", "<Esc>F");
  EXPECT_TRUE(entries.empty());
  EXPECT_EQ(testing::TitleText(s), testing::kElectricalTitle);
  EXPECT_EQ(s.session().active_menu, 2);
}

}  // namespace
}  // namespace vlx
