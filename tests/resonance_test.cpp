/*
 * Plays scripted keys into the resonance topic and reads the finished screen back. Each test
 * builds its own Screen, whose key string starts with J to open the topic and then holds both
 * entries. The parameterised suite checks the three result lines, the key bar and that the speaker
 * stayed silent, while the last test pins the title, the prompts and the colours.
 */
#include "electronics/resonance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "case_names.h"
#include "headless_fixture.h"

namespace vlx {
namespace {

using testing::Screen;

constexpr const char* kKeyBar =
    " [R] Re calculate          [M] Electronics menu           [ESC] Electrical menu";

struct ResonanceCase {
  const char* keys;  // capacitance, Enter, inductance, Enter
  const char* hz;    // rows 8, 10 and 12 from column 24
  const char* khz;
  const char* mhz;
};

// GoogleTest finds this by argument lookup; a failing case then prints its keys instead of the
// struct's raw bytes.
void PrintTo(const ResonanceCase& c, std::ostream* os) { *os << c.keys; }

class ResonanceResultTest : public ::testing::TestWithParam<ResonanceCase> {};

TEST_P(ResonanceResultTest, ShowsHertzKilohertzAndMegahertz) {
  const ResonanceCase& c = GetParam();
  Screen s(std::string("J") + c.keys);
  for (auto [row, text] : {std::pair{8, c.hz}, {10, c.khz}, {12, c.mhz}}) {
    // The added blank proves that the text ends there, so a stray digit or a longer unit left
    // after "Hz" fails the comparison.
    const std::string shown = std::string(text) + " ";
    EXPECT_EQ(s.Text(row, 24, static_cast<int>(shown.size())), shown) << row;
  }
  EXPECT_EQ(s.Text(25, 1, 79), kKeyBar);
  EXPECT_EQ(s.Beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResonanceResultTest,
    ::testing::Values(
        ResonanceCase{".1<Enter>100<Enter>", "Resonant Frequency=      50,355 Hz",
                      "        or               50.355 kHz", "        or             0.050355 MHz"},
        ResonanceCase{"1<Enter>1<Enter>", "Resonant Frequency=     159,236 Hz",
                      "        or              159.236 kHz", "        or             0.159236 MHz"},
        // A billion hertz or more no longer fits.
        ResonanceCase{"1e-6<Enter>1e-6<Enter>", "Resonant Frequency= %159235668789.8089  Hz",
                      "        or          %159235668.7898089  kHz",
                      "        or          %159235.6687898089  MHz"},
        // No frequency exists: the key bar and key loop still follow.
        ResonanceCase{"<Enter>100<Enter>", "Resonant Frequency= undefined Hz",
                      "        or          undefined kHz", "        or          undefined MHz"},
        ResonanceCase{"-1<Enter>4<Enter>", "Resonant Frequency= undefined Hz",
                      "        or          undefined kHz", "        or          undefined MHz"}),
    [](const auto& info) { return case_names::KeysName(info.param.keys); });

TEST(Resonance, LayoutAndEntryColumns) {
  Screen s("J.1<Enter>100<Enter>");
  EXPECT_EQ(s.Row(1),
            "                            FIND RESONANT FREQUENCY                             ");
  EXPECT_EQ(s.At(1, 1), (Cell{' ', 15, 12}));
  // Both prompts take 26 columns, the three blanks after "uH:" making up the difference, so both
  // entries start at column 53.
  EXPECT_EQ(s.Text(3, 27, 28), "Enter Capacitance in ufd: .1");
  EXPECT_EQ(s.Text(4, 27, 29), "Enter Inductance in uH:   100");
  EXPECT_EQ(s.At(6, 1), (Cell{196, 15, 1}));
  EXPECT_EQ(s.At(6, 80), (Cell{196, 15, 1}));
  EXPECT_EQ(s.Row(5), std::string(80, ' '));
}

}  // namespace
}  // namespace vlx
