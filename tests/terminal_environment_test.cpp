// What the environment says about the terminal: multiplexers and the Esc
// delay.
#include "platform/terminal/session/terminal_environment.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

// Checks two decisions the program draws from strings handed to it: whether it runs inside tmux or
// screen, and how long a lone Esc is held. No test sets an environment variable, since the values
// go in as arguments. For the multiplexer, either variable or the start of the terminal type is
// enough, and an empty variable counts as unset.
TEST(InsideMultiplexerTest, TmuxOrScreenByVariableOrTerminalType) {
  EXPECT_TRUE(InsideMultiplexer("/tmp/tmux-0/default,123,0", nullptr, "xterm-256color"));
  EXPECT_TRUE(InsideMultiplexer(nullptr, "1234.pts-0.host", "xterm"));
  EXPECT_TRUE(InsideMultiplexer(nullptr, nullptr, "screen.xterm-256color"));
  EXPECT_TRUE(InsideMultiplexer(nullptr, nullptr, "tmux-256color"));
  EXPECT_FALSE(InsideMultiplexer("", "", "xterm-kitty"));
  EXPECT_FALSE(InsideMultiplexer(nullptr, nullptr, nullptr));
}

struct DelayCase {
  const char* escdelay;
  bool remote;
  int expected_ms;
};

class EscapeDelayTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(EscapeDelayTest, FollowsEscdelayElseTheKindOfSession) {
  EXPECT_EQ(EscapeDelayMs(GetParam().escdelay, GetParam().remote), GetParam().expected_ms);
}

// An unusable ESCDELAY falls back to 25 ms locally or 150 ms remotely. Zero is usable, 20ms is
// not, and 99999999 is cut to 10000.
INSTANTIATE_TEST_SUITE_P(Delays, EscapeDelayTest,
                         ::testing::Values(DelayCase{nullptr, false, 25}, DelayCase{nullptr, true, 150},
                                           DelayCase{"", true, 150}, DelayCase{"10", true, 10},
                                           DelayCase{"0", false, 0}, DelayCase{"400", false, 400},
                                           DelayCase{"-5", false, 25}, DelayCase{"fast", true, 150},
                                           DelayCase{"20ms", false, 25},
                                           DelayCase{"99999999", false, 10000}));

}  // namespace
}  // namespace vlx
