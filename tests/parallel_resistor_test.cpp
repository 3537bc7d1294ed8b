/*
 * Runs the parallel resistor topic from key scripts and checks the screen it leaves. Resistor n is
 * asked for on row n + 2, and from the second one on the running total is written on the same row,
 * from column 50. The list ends at an entry that is not above zero or after the sixteenth
 * resistor; then the key bar replaces the blank bottom row and the cursor is hidden.
 */
#include "electronics/parallel_resistor.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "headless_fixture.h"
#include "toolkit/key_bars.h"

namespace vlx {
namespace {

using testing::Screen;

const std::string kBlankTotal(30, ' ');  // columns 50 to 79 of a row without a total

// Keys that open the topic and type the values, each followed by Enter.
std::string Entries(std::initializer_list<const char*> values) {
  // An empty string adds a bare Enter, which is how a script ends the list.
  std::string keys = "I";
  for (const char* value : values) keys += std::string(value) + "<Enter>";
  return keys;
}

// Nine entries leave the tenth prompt waiting on row 12. "Enter value of R10:" fills 19 columns
// from column 15, so the cursor stands at 34.
TEST(ParallelResistors, TitleAndPromptsOnTheirRows) {
  Screen s(Entries({"1", "1", "1", "1", "1", "1", "1", "1", "1"}));
  EXPECT_EQ(s.Text(1, 1, 69),
            "          PARALLEL RESISTOR CALCULATIONS (When finished, ENTER only) ");
  EXPECT_EQ(s.At(1, 80), (Cell{' ', 12, 12}));
  EXPECT_EQ(s.Text(3, 1, 34), std::string(14, ' ') + "Enter value of R1: 1");
  EXPECT_EQ(s.Text(11, 15, 20), "Enter value of R9: 1");
  EXPECT_EQ(s.Text(12, 15, 19), "Enter value of R10:");
  EXPECT_EQ(s.CursorRow(), 12);
  EXPECT_EQ(s.CursorColumn(), 34);
  EXPECT_EQ(s.Text(25, 1, 79), std::string(79, ' '));
}

// A single resistor has no total yet. 100 with 100 makes 50, and that 50 with the next 50 makes
// 25; the earlier total must remain.
TEST(ParallelResistors, EachTotalStandsBesideItsEntryAndStays) {
  Screen s(Entries({"100", "100", "50"}));
  EXPECT_EQ(s.Text(3, 50, 30), kBlankTotal);
  EXPECT_EQ(s.Text(4, 34, 3), "100");
  EXPECT_EQ(s.Text(4, 50, 23), "R total=       50.0000 ");
  EXPECT_EQ(s.Text(5, 50, 23), "R total=       25.0000 ");
  EXPECT_EQ(s.Text(6, 15, 19), "Enter value of R4: ");
}

struct EndCase {
  std::string keys;
  int last_prompt_row;              // the row of the entry that ended the list
  std::vector<std::string> totals;  // the fields of rows 4 on, from column 59
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.keys; }

class ParallelEndTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(ParallelEndTest, ListEndsAndTheKeyBarFollows) {
  const EndCase& c = GetParam();
  Screen s(c.keys);
  for (std::size_t i = 0; i < c.totals.size(); ++i) {
    // The label takes nine columns from column 50, and totals[0] belongs to R2 on row 4.
    const std::string shown = "R total= " + c.totals[i] + " ";
    EXPECT_EQ(s.Text(static_cast<int>(i) + 4, 50, static_cast<int>(shown.size())), shown) << i;
  }
  const int after_totals = static_cast<int>(c.totals.size()) + 4;
  // Rows from the last total to the ending entry must have no total: the entry that ends the list
  // is not added in. With a full list this range is empty.
  for (int row = after_totals; row <= c.last_prompt_row; ++row) {
    EXPECT_EQ(s.Text(row, 50, 30), kBlankTotal) << row;
  }
  EXPECT_EQ(s.Text(c.last_prompt_row, 15, 15), "Enter value of ");
  // No further prompt may appear below the last one.
  EXPECT_EQ(s.Row(c.last_prompt_row + 1), std::string(80, ' '));
  EXPECT_EQ(s.Text(25, 1, 79), kElectronicsResultBar);
  EXPECT_FALSE(s.CursorVisible());
  EXPECT_EQ(s.Beeps(), 0);
}

// Sixteen times 1600 ends the list without an ending entry, on row 18, and the total after n
// resistors is 1600 / n, down to 100. After a first entry of 0, the remaining keys reach the
// result screen and change nothing. Two of 2e8 make 100000000, nine digits for eight places.
INSTANTIATE_TEST_SUITE_P(
    Ends, ParallelEndTest,
    ::testing::Values(EndCase{Entries({""}), 3, {}}, EndCase{Entries({"100", ""}), 4, {}},
                      EndCase{Entries({"1000", "1000", "1000", "1000", ""}),
                              7,
                              {"     500.0000", "     333.3333", "     250.0000"}},
                      EndCase{Entries({"100", "-5"}), 4, {}},
                      EndCase{Entries({"100", "100", "abc"}), 5, {"      50.0000"}},
                      EndCase{Entries({"0", "100", "100"}), 3, {}},
                      // Too wide for the field: the overflow form.
                      EndCase{Entries({"2e8", "2e8", ""}), 5, {"%100000000"}},
                      EndCase{
                          Entries({"1600", "1600", "1600", "1600", "1600", "1600", "1600", "1600",
                                   "1600", "1600", "1600", "1600", "1600", "1600", "1600", "1600"}),
                          18,
                          {"     800.0000", "     533.3333", "     400.0000", "     320.0000",
                           "     266.6667", "     228.5714", "     200.0000", "     177.7778",
                           "     160.0000", "     145.4545", "     133.3333", "     123.0769",
                           "     114.2857", "     106.6667", "     100.0000"}}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

}  // namespace
}  // namespace vlx
